// The app: what lasts for the whole run, the start-up that makes it, and the one way from scene to scene.
// What is started through the app as an `Owner` lasts for the run too.
#pragma once

#include "core/analytics.hpp"
#include "core/buildsettings.hpp"
#include "engine/scene/scenemanager.hpp"

#include <set>

namespace daybook {

class AdsHook;
class App;
class BackButton;
class BookManager;
class Config;
class DeviceNavigationButtonsManager;
class Localizer;
class ProgressManager;
class SoundManager;
struct Plugins;

/// The space in which layouts and most game constants are given. It is centred on the screen.
inline constexpr Size kDesignCanvas{1332, 960};
/// The usual way from one screen to the next.
inline constexpr Duration kScreenFade = 300ms;

/// The content area, in landscape, for a screen of that many pixels.
Size contentSizeFor(Size screenPixels);

/// Whether the back button records a scene change.
enum class History { Record, Skip };

/// Defines the scenes of the layers above this one, with `App::define`.
using Catalogue = std::function<void(App&)>;

class App : public Owner {
public:
    /// Runs the start-up, all but entering the first scene. The engine must outlive the app.
    App(Engine& engine, const Catalogue& catalogue, BuildSettings build = {});
    App(Engine& engine, const Catalogue& catalogue, BuildSettings build, Plugins plugins);
    ~App() override;

    /// Enters the first scene.
    void start();

    /// Names a kind of scene, which is constructed from the app and `args`.
    template <class SceneType, class... Args>
    void define(std::string name, Args... args) {
        scenes().define(std::move(name),
                        [this, args...] { return std::make_unique<SceneType>(*this, args...); });
    }

    /// Every scene change goes through here. Overlays are shown with `scenes()`.
    void gotoScene(const std::string& name, SceneChange change = {}, History history = History::Record);
    void removeAtSceneChange(Ref<DisplayObject> object) { pUntilSceneChange.push_back(std::move(object)); }
    SceneManager& scenes() const;

    void analyticsLog(const std::string& eventName, const AnalyticsParams& params = {});

    /// The one `T` of this run, for what an upper layer keeps between scenes. It is made at the first call,
    /// from the app if it takes one, and destroyed after the last scene.
    template <class T>
    T& kept() {
        if (void* found = findKept(typeid(T)))
            return *static_cast<T*>(found);
        std::shared_ptr<T> made;
        if constexpr (std::is_default_constructible_v<T>)
            made = std::make_shared<T>();
        else
            made = std::make_shared<T>(*this);
        pKept.push_back({&typeid(T), made});
        return *made;
    }

    const BuildSettings& build() const { return pBuild; }
    const Plugins& plugins() const { return *pPlugins; }

    const std::string gAppBundleId;
    std::unique_ptr<Config> gConfig;
    /// Null while the remote configuration has not answered; a game entry or a replay then does nothing.
    std::unique_ptr<AdsHook> gAdsManager;
    std::unique_ptr<Localizer> _;
    std::unique_ptr<SoundManager> gSoundManager;
    std::unique_ptr<ProgressManager> gProgressManager;
    /// Still prints after logging has been silenced; unset in debug mode, where it never is.
    std::function<void(const std::string& line)> oldPrint;
    /// Half of the content width beyond the design canvas.
    double gWideScreenCorrection = 0;
    std::unique_ptr<BackButton> gBackButton;
    /// The black bars left and right of the design canvas, on a screen that is wider.
    Ref<DisplayObject> gRect1;
    Ref<DisplayObject> gRect2;
    std::unique_ptr<BookManager> gBookManager;
    /// The screens whose voice prompt has been played; `insert(key).second` tells the first time.
    std::set<std::string> gSoundInstructions;
    std::optional<std::string> gLastSubmenu;
    int gLastAlbumPage = 1;

private:
    struct Kept {
        const std::type_info* type;
        std::shared_ptr<void> object;
    };

    void prepareEngine();
    void startAnalytics();
    void fetchRemoteConfig();
    void startAds(Duration adTimer, double crosspromotionProb);
    void startSound();
    void alertOnErrors();
    void silenceLog();
    void addFrame();
    void* findKept(const std::type_info& type) const;

    const BuildSettings pBuild;
    const std::unique_ptr<Plugins> pPlugins;
    bool pAnalyticsLoaded = false;
    bool pIsAlerting = false;
    std::unique_ptr<DeviceNavigationButtonsManager> pBackKey;
    std::vector<Ref<DisplayObject>> pUntilSceneChange;
    std::vector<Kept> pKept;
};

} // namespace daybook
