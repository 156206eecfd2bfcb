/*
 * Owns one engine with one app on it and moves both forward only by running frames. Input is
 * reported to the engine and mostly followed by a frame, in which the app can react. Sounds and
 * errors pile up in the driver until they are taken, and both lists outlive a restart, as does the
 * data directory. Waiting is measured on the engine's clock, so a time here means as many frames
 * as it takes that clock to get there.
 */
#include "drive/driver.hpp"

#include "drive/scratchdirectory.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/render/imagefile.hpp"
#include "engine/render/renderer.hpp"
#include "engine/skeleton/skeletonview.hpp"
#include "engine/system/program.hpp"
#include "engine/system/window.hpp"

#include <fstream>
#include <utility>

namespace daybook {
namespace {

constexpr Duration kLongestSceneChange = 5s;

Device deviceFor(const DriverOptions& options) {
    Device device{.platform = options.platform,
                  .hasAccelerometer = options.platform != Platform::Desktop,
                  .id = options.deviceId};
    device.setLocale(options.locale);
    return device;
}

// A group is added before its children, and a refused object hides everything beneath it, since
// the walk never goes down into it.
void collect(const Group& group, const std::function<bool(const DisplayObject&)>& enters,
             std::vector<Ref<DisplayObject>>& found) {
    for (const auto& child : group.children()) {
        if (!enters(*child))
            continue;
        found.push_back(child);
        if (const auto inner = child.as<Group>())
            collect(*inner, enters, found);
    }
}

} // namespace

Driver::Driver(const DriverOptions& options) : pDataDirectory(options.dataDirectory) {
    // Made once, here, so that a restart finds the same files again. The scratch directory lives
    // as long as the driver.
    if (pDataDirectory.empty()) {
        pScratch = std::make_unique<ScratchDirectory>();
        pDataDirectory = pScratch->path();
    }
    restart(options);
}

Driver::~Driver() = default;

void Driver::restart(const DriverOptions& options) {
    // The old app must be gone before a new one opens the same data directory. On the first call,
    // from the constructor, there is nothing to close.
    close();
    const Directories directories{options.resources.empty() ? std::vector{findResources()}
                                                            : options.resources,
                                  pDataDirectory + "/documents", pDataDirectory + "/tmp"};
    pEngine = std::make_unique<Engine>(EngineOptions{options.screen, directories, deviceFor(options),
                                                     options.seed, options.window != nullptr});
    pRunFrame = options.runFrame;
    if (options.window)
        options.window->attach(engine());
    if (options.log)
        engine().log().output = options.log;
    // Listens before the app is built, so that sounds started during its start-up are recorded
    // too.
    pListener = std::make_unique<Owner>(engine());
    pListener->listen(engine().audio().started, [this](const std::string& file) { pSounds.push_back(file); });
    pApp = std::make_unique<App>(engine(), options.catalogue, options.build, options.plugins);
}

void Driver::close() {
    // The app and the listener both use the engine and go before it. The errors are fetched in
    // between: late enough for those from the app's own shutdown, but before the log goes with the
    // engine.
    pApp.reset();
    pListener.reset();
    collectErrors();
    pEngine.reset();
}

void Driver::wait(Duration time) {
    // The end is fixed before the first frame. Frames are whole, so the wait may run past it by
    // part of one.
    for (const Duration end = engine().now() + time; !hasCome(end, engine().now());)
        step();
}

bool Driver::waitUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before the limit, so one that comes true in the very last frame
    // still counts.
    for (const Duration end = engine().now() + limit; !condition(); step())
        if (engine().now() >= end)
            return false;
    return true;
}

void Driver::touch(Touch::Phase phase, Vec2 at, int finger) {
    engine().input().reportTouch(phase, at, finger);
    step();
}

void Driver::tap(Vec2 at) {
    down(at);
    up(at);
}

void Driver::shake() {
    engine().input().reportShake();
    step();
}

void Driver::pressBack() {
    // Both phases are reported before the one frame runs, so the app sees the whole key press in
    // it.
    engine().input().reportKey({"back", Key::Phase::Down});
    engine().input().reportKey({"back", Key::Phase::Up});
    step();
}

void Driver::tilt(Vec2 gravity) {
    // Runs no frame of its own; the next step is the first to see it.
    engine().input().reportGravity(gravity);
}

void Driver::gotoScene(const std::string& name, std::any params) {
    app().gotoScene(name, {.params = std::move(params)});
    waitUntil([this] { return !engine().scenes().isChanging(); }, kLongestSceneChange);
}

std::vector<Ref<DisplayObject>> Driver::objects() const {
    const Screen& screen = engine().screen();
    auto found =
        descendants(engine().stage(), [](const auto& object) { return object.visible && object.alpha > 0; });
    // Unnamed groups and skeletons go, as does whatever has no bounds or lies wholly outside the
    // screen's content area. The children of a dropped group are in the list by themselves and are
    // judged separately.
    std::erase_if(found, [&](const Ref<DisplayObject>& object) {
        // A skeletal object's drawing would only repeat the object itself.
        const bool saysNothing = object->name.empty() && (object.as<Group>() || object.as<SkeletonView>());
        return saysNothing || !object->localBounds() ||
               !object->contentBounds().overlaps(Bounds::around(screen.center(), screen.content));
    });
    return found;
}

std::vector<std::string> Driver::takeSounds() {
    return std::exchange(pSounds, {});
}

void Driver::collectErrors() {
    // After close there is no engine, and the errors saved by then are all there are.
    if (pEngine)
        for (std::string& error : engine().log().takeErrors())
            pErrors.push_back(std::move(error));
}

std::vector<std::string> Driver::takeErrors() {
    collectErrors();
    return std::exchange(pErrors, {});
}

void Driver::shot(const std::string& path) {
    const std::string png = encodePng(engine().renderer().screenshot());
    // Flushed within the test, so that a failure to write the last bytes is noticed too, not only
    // a failure to open the file.
    if (!(std::ofstream(path, std::ios::binary) << png << std::flush))
        throw Error("Cannot write {}", path);
}

std::vector<Ref<DisplayObject>> descendants(const Group& root,
                                            const std::function<bool(const DisplayObject&)>& enters) {
    std::vector<Ref<DisplayObject>> found;
    collect(root, enters, found);
    return found;
}

} // namespace daybook
