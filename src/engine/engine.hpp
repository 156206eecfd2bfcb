// The engine: a clock, and everything that runs on it. Whoever holds it, the window or a test, calls `step`
// for each frame. Nothing here reads another clock, so the same seed and the same touches give the same run.
#pragma once

#include "engine/base/log.hpp"
#include "engine/base/owner.hpp"
#include "engine/base/random.hpp"
#include "engine/display/screen.hpp"
#include "engine/render/texture.hpp"
#include "engine/system/device.hpp"
#include "engine/system/files.hpp"

namespace daybook {

class Audio;
class Group;
class Input;
class Links;
class Network;
class Physics;
class Renderer;
class SceneManager;
class Timers;
class Tweens;

struct EngineOptions {
    Size screenPixels{1280, 960};
    Directories directories;
    Device device;
    std::uint64_t seed = 1;
    /// True in a window. Otherwise nothing is heard and no link is opened.
    bool isInteractive = false;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    /// One frame: the pictures captured for it, input, timers, tweens, physics, sound notices, frame
    /// listeners, scene changes.
    void step();
    /// Steps until that much time has gone by.
    void advance(Duration time);
    Duration now() const { return kFrameTime * static_cast<double>(pFrame); }

    /// Listen with `Owner::onFrame`.
    Signal<> enterFrame;
    Signal<> resized;
    /// May change the style of each text before it is made.
    std::function<void(const std::string& text, TextStyle& style)> adjustTextStyle;

    const Screen& screen() const { return pScreen; }
    void setContentSize(Size size) { pScreen.content = size; }
    void setFilledWidth(double width) { pScreen.filledWidth = width; }
    void setScreenPixels(Size size);

    /// The root of the display tree. What is added here lies above every scene.
    Group& stage() const;
    SceneManager& scenes() const;
    Input& input() const;
    Timers& timers() const;
    Tweens& tweens() const;
    Textures& textures() const;
    Renderer& renderer() const;
    Audio& audio() const;
    Physics& physics() const;
    Network& network() const;
    Links& links() const;
    const Files& files() const { return pFiles; }
    Device& device() { return pDevice; }
    Random& random() { return pRandom; }
    Log& log() { return pLog; }
    bool isInteractive() const { return pIsInteractive; }

    void requestExit() { pExitRequested = true; }
    bool isExitRequested() const { return pExitRequested; }

    /// Keeps an object until the frame is over: that is what makes removing it from its own callback safe.
    void retire(std::shared_ptr<void> object) { pRetired.push_back(std::move(object)); }
    /// Destroys what was retired. Only between frames.
    void collect();

private:
    struct Systems;

    Log pLog;
    Files pFiles;
    Device pDevice;
    Random pRandom;
    Screen pScreen;
    bool pIsInteractive;
    bool pExitRequested = false;
    std::int64_t pFrame = 0;
    std::vector<std::shared_ptr<void>> pRetired;
    std::unique_ptr<Systems> pSystems;
};

} // namespace daybook
