// What the three stages of breakfast share: the kitchen, Zindle, and the button that leads to the next stage.
#pragma once

#include "engine/display/shapes.hpp"
#include "specialgames/breakfast/names.hpp"
#include "specialgames/common/specialgame.hpp"

namespace daybook::breakfast {

inline constexpr Size kShelfSize{358, 605};
inline constexpr Vec2 kGravity{0, 20};
inline constexpr Duration kDragHintTime = 1000ms;

class Stage : public SpecialGame {
public:
    explicit Stage(App& app) : SpecialGame(app, kGame) {}

protected:
    void addBackground();
    /// Gives the middle of its left edge.
    Vec2 addShelf();
    /// A strip as wide as the canvas, on its bottom edge.
    Ref<Image> addStrip(const std::string& file, double height);
    Ref<Image> addFrontBar() { return addStrip("frontbar.png", 278); }
    Vec2 progressBarPlace() const { return {fromRight(60), screen().center().y - 20}; }

    /// Has the sound ready for as long as the stage lasts.
    void loadSound(const std::string& file) { pSounds.push_back(audio().load(file)); }

    /// Hidden until `showPlayButton`.
    void addPlayButton(double y, const char* nextScene);
    /// Zindle cheers, and a little later the button springs up.
    void showPlayButton();

    Ref<Image> pPlayButton;

private:
    void onTouchPlayButton(const char* nextScene);

    std::vector<Sound> pSounds;
};

} // namespace daybook::breakfast
