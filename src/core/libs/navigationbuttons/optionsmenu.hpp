// The options button in the top right corner, with the column of buttons that folds out of it and, after a
// while, back in.
#pragma once

#include "engine/display/group.hpp"

namespace daybook {

class App;

/// The app's id in the iOS store, kept by the app. Without it there is no page to rate it on.
struct StoreIds {
    std::optional<std::string> gIOSAppId;
};

class OptionsMenu : public Group {
public:
    struct Entry {
        /// Its picture in "resource/common/". "musicon", "languagebutton" and "ratebutton" bring an action.
        std::string file;
        /// Takes the place of that action.
        Callback callback;
    };
    enum class Direction { Up, Down };
    struct Options {
        std::vector<Entry> entries;
        /// Told of every folding and unfolding.
        std::function<void(bool isFolded)> callback;
        Direction direction = Direction::Up;
    };

    OptionsMenu(Engine& engine, App& app, const Options& options);

    void toggleOptions();
    void toggleMusic();
    /// Asks whether to open the app's page in the store.
    void rateIt();
    void destroy() { remove(); }

    Ref<DisplayObject> pMainButton;
    /// Unset in a menu without the language button.
    Ref<DisplayObject> pLanguageButtonLabel;

private:
    struct Option {
        Ref<Group> button;
        double unfoldedY;
        Handle slide;
    };

    bool isOffered(const Entry& entry) const;
    Ref<Group> addOptionButton(const Entry& entry);
    void onUse(DisplayObject& button, Callback action);
    void runBuiltInAction(const std::string& file);
    void foldAfter(Duration delay);
    void showMusicSetting();
    void openStorePage();

    App& pApp;
    std::function<void(bool)> pCallback;
    std::vector<Option> pButtons;
    Ref<DisplayObject> pMusicOn;
    Ref<DisplayObject> pMusicOff;
    bool pIsFolded = true;
    Handle pTimer;
};

} // namespace daybook
