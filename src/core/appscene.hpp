// The base of the app's screens, overlays and special games: a scene with the app at hand. Each is named,
// with one line, in app/catalogue.cpp.
#pragma once

#include "core/app.hpp"
#include "core/soundmanager.hpp"
#include "engine/engine.hpp"

namespace daybook {

class AppScene : public Scene {
public:
    explicit AppScene(App& app) : Scene(app.engine()), pApp(app) {}

    App& app() const { return pApp; }
    SoundManager& sounds() const { return *pApp.gSoundManager; }
    Audio& audio() const { return engine().audio(); }
    SceneManager& scenes() const { return engine().scenes(); }
    const Screen& screen() const { return engine().screen(); }
    Random& random() const { return engine().random(); }

private:
    App& pApp;
};

} // namespace daybook
