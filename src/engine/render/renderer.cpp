#include "engine/render/renderer.hpp"
#include "engine/base/noncopyable.hpp"

#include "engine/display/group.hpp"
#include "engine/engine.hpp"
#include "engine/render/imagefile.hpp"
#include "engine/render/pipeline.hpp"
#include "engine/render/recorder.hpp"
#include "engine/render/surface.hpp"
#include "engine/render/uploads.hpp"
#include "engine/scene/scenemanager.hpp"

#include <cmath>
#include <exception>
#include <malloc.h>
#include <system_error>
#include <utility>

namespace daybook {
namespace {

/// A scene that goes leaves gaps all through the heap, each too small to go back to the system by itself.
void handBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void writePng(const Files& files, const Bitmap& picture, const File& file) {
    // A temporary picture is thrown away with the run, so time matters more than room.
    const auto packing = file.directory == Directory::Temporary ? PngPacking::Stored : PngPacking::Small;
    if (!files.write(file, encodePng(picture, packing)))
        throw Error("Image cannot be written: {}", file.name);
}

} // namespace

struct Renderer::Graphics : NonCopyable {
    Graphics(std::shared_ptr<Surface> current, Log& log) : surface(std::move(current)), uploads(log) {}
    /// What the pipeline and the uploads hold is freed in their own context, which others may share.
    ~Graphics() { surface->makeCurrent(); }

    std::shared_ptr<Surface> surface;
    Uploads uploads;
    Pipeline pipeline;
    /// Kept for its memory.
    DrawList list;
    std::string scene;
};

struct Renderer::Capture {
    std::vector<Ref<DisplayObject>> objects;
    Delivery deliver;
    /// Once they are made.
    std::optional<std::vector<std::optional<Bitmap>>> pictures;
};

Renderer::Renderer(Engine& engine) : pEngine(engine) {}

Renderer::~Renderer() = default;

void Renderer::use(std::shared_ptr<Surface> surface) {
    pGraphics.reset();
    surface->makeCurrent();
    pGraphics = std::make_unique<Graphics>(std::move(surface), pEngine.log());
}

Renderer::Graphics& Renderer::graphics() {
    if (!pGraphics)
        use(std::make_shared<Surface>(Surface::Kind::Offscreen));
    pGraphics->surface->makeCurrent();
    return *pGraphics;
}

void Renderer::prepare(const TexturePtr& picture) {
    pPictures.push_back(picture);
}

void Renderer::prepareMask(const TexturePtr& mask) {
    pMasks.push_back(mask);
}

void Renderer::prepare(const DisplayObject& object) {
    pObjects.push_back(object.shared_from_this());
}

/// Notes what is to be prepared, or once it is sent, makes what drawing it at its size takes besides. What
/// it finds is kept however long it goes undrawn.
void Renderer::sendPrepared(bool isNoting) {
    Uploads& uploads = pGraphics->uploads;
    uploads.isKeeping = true;
    try {
        findPrepared(isNoting);
    } catch (...) {
        uploads.isKeeping = false;
        throw;
    }
    uploads.isKeeping = false;
}

void Renderer::findPrepared(bool isNoting) {
    Graphics& gl = *pGraphics;
    // Once tried, they are let go even if they fail.
    const auto pictures = isNoting ? pPictures : std::exchange(pPictures, {});
    const auto masks = isNoting ? pMasks : std::exchange(pMasks, {});
    const auto objects = isNoting ? pObjects : std::exchange(pObjects, {});
    for (const TexturePtr& picture : pictures)
        gl.uploads.trimmed(picture);
    for (const TexturePtr& mask : masks)
        gl.uploads.mask(mask);
    const Bounds everywhere{-1e6, -1e6, 1e6, 1e6};
    for (const auto& held : objects)
        if (const auto object = held.lock(); object && !object->isRemoved()) {
            DrawList list;
            Recorder recorder(list, gl.uploads, pEngine.screen().toPixels(), everywhere);
            if (object->parent())
                recorder.state.transform = object->parent()->toContent();
            object->render(recorder);
        }
}

void Renderer::recordStage() {
    Graphics& gl = graphics();
    const Screen& screen = pEngine.screen();
    // A scene that is only hidden keeps its textures, but need not keep them decoded.
    const std::string scene = pEngine.scenes().sceneName();
    const bool isNewScene = std::exchange(gl.scene, scene) != scene;
    if (isNewScene) {
        gl.uploads.freeAll();
        // As long as the busiest frame of the scene before.
        gl.list = {};
        // Before the new scene's pictures are decoded, which would otherwise come on top of those gaps.
        handBackFreedMemory();
    }
    gl.uploads.freeUnused(pEngine.now());
    const auto record = [&] {
        Recorder recorder(gl.list, gl.uploads, screen.toPixels(),
                          screen.toPixels()(Bounds::around(screen.center(), screen.content)));
        pEngine.stage().render(recorder);
    };
    // The images new to this frame are only noted at first, so that they can be decoded side by side; then
    // the frame is recorded again with them. A failure counts once, from the recording that is kept.
    gl.uploads.noteMissing();
    std::exception_ptr failure;
    try {
        record();
        sendPrepared(true);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // What was drawn before a failure is still worth showing.
    if (gl.uploads.sendNoted())
        pEngine.log().guard(record);
    else if (failure)
        pEngine.log().guard([&] { std::rethrow_exception(failure); });
    pEngine.log().guard([&] { sendPrepared(false); });
    // Once the new scene's pictures are made as well, whose decoding leaves gaps of its own.
    if (isNewScene)
        handBackFreedMemory();
}

void Renderer::drawFrame() {
    recordStage();
    pGraphics->pipeline.drawToWindow(pGraphics->list, pEngine.screen().pixels);
    pGraphics->surface->present();
    // After the frame is shown, which need not wait for them.
    makeCaptures();
    pGraphics->pipeline.prepareNext();
}

Bitmap Renderer::screenshot() {
    recordStage();
    return pGraphics->pipeline.drawToBitmap(pGraphics->list, pEngine.screen().pixels, kBlack);
}

Bitmap Renderer::capture(const DisplayObject& object, double margin) {
    const DisplayObject* const only = &object;
    return std::move(capture({&only, 1}, margin).front());
}

std::vector<Bitmap> Renderer::capture(std::span<const DisplayObject* const> objects, double margin) {
    Graphics& gl = graphics();
    gl.uploads.freeUnused(pEngine.now());
    std::vector<DrawList> lists(objects.size());
    std::vector<Pipeline::Picture> pictures;
    for (std::size_t at = 0; at < objects.size(); ++at) {
        const DisplayObject& object = *objects[at];
        const Bounds bounds = object.contentBounds();
        const auto whole = [&](double length) { return std::max(std::round(length + 2 * margin), 1.0); };
        const Size pixels{whole(bounds.width()), whole(bounds.height())};
        Recorder recorder(lists[at], gl.uploads, Transform::of(pixels.center() - bounds.center()),
                          Bounds::around(pixels.center(), pixels));
        if (object.parent())
            recorder.state.transform = object.parent()->toContent();
        object.render(recorder);
        pictures.push_back({&lists[at], pixels, kTransparent});
    }
    return gl.pipeline.drawToBitmaps(pictures);
}

void Renderer::save(const DisplayObject& object, const File& file, double margin) {
    save(capture(object, margin), file);
}

void Renderer::save(const Bitmap& picture, const File& file) {
    writePng(pEngine.files(), picture, file);
}

void Renderer::captureLater(std::vector<Ref<DisplayObject>> objects, Delivery deliver) {
    pCaptures.push_back({std::move(objects), std::move(deliver), std::nullopt});
}

void Renderer::makeCaptures() {
    for (Capture& asked : pCaptures) {
        if (asked.pictures)
            continue;
        auto& pictures = asked.pictures.emplace(asked.objects.size());
        std::vector<const DisplayObject*> shown;
        std::vector<std::size_t> places;
        for (std::size_t at = 0; at < asked.objects.size(); ++at)
            if (asked.objects[at]) {
                shown.push_back(asked.objects[at].get());
                places.push_back(at);
            }
        if (shown.empty())
            continue;
        try {
            std::vector<Bitmap> made = capture(shown);
            for (std::size_t at = 0; at < made.size(); ++at)
                pictures[places[at]] = std::move(made[at]);
        } catch (const std::exception&) {
            // Each is drawn again on its own, so that only the one that cannot be goes without.
            for (std::size_t at = 0; at < shown.size(); ++at)
                pEngine.log().guard([&] { pictures[places[at]] = capture(*shown[at]); });
        }
    }
}

void Renderer::saveLater(Bitmap picture, const File& file) {
    // Shared, so that the work can still be done here should no thread be spared for it.
    const auto write = [files = pEngine.files(), picture = std::make_shared<const Bitmap>(std::move(picture)),
                        file] { writePng(files, *picture, file); };
    try {
        pWritings.emplace_back(write);
    } catch (const std::system_error&) {
        pEngine.log().guard(write);
    }
}

void Renderer::update() {
    makeCaptures();
    for (Capture& made : std::exchange(pCaptures, {}))
        pEngine.log().guard([&] { made.deliver(std::move(*made.pictures)); });
    std::erase_if(pWritings, [&](ThreadJob& writing) {
        if (!writing.isDone())
            return false;
        pEngine.log().guard([&] { writing.get(); });
        return true;
    });
}

} // namespace daybook
