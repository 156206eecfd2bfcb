// Draws the stage into the window, or anything into a bitmap. Without a window it opens a context of its own
// at the first drawing, so a run that draws nothing needs no graphics at all.
#pragma once

#include "engine/base/threadjob.hpp"
#include "engine/display/ref.hpp"
#include "engine/render/texture.hpp"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace daybook {

class DisplayObject;
class Engine;
class Surface;

class Renderer {
public:
    explicit Renderer(Engine& engine);
    ~Renderer();

    /// From now on draws with this surface, a window's.
    void use(std::shared_ptr<Surface> surface);
    /// Draws the stage on the surface, letterboxed, and shows it.
    void drawFrame();
    /// The screen's pixels as `drawFrame` would show them.
    Bitmap screenshot();

    /// Makes ready with the next frame, side by side with what it shows first, what drawing this would take:
    /// the frame in which it first shows then waits for no decoding. For a scene to call as it is built, with
    /// what shows only later, or off the screen until then. A picture stays ready while it is held.
    void prepare(const TexturePtr& picture);
    /// The same for a picture that masks what it covers.
    void prepareMask(const TexturePtr& mask);
    /// The same for all the pictures of an object as it is drawn now, wherever it lies.
    void prepare(const DisplayObject& object);

    /// The object alone on transparency, as it looks on the screen but whole, and with a pixel to a content
    /// unit. The picture covers its `contentBounds`, grown by `margin` on every side.
    Bitmap capture(const DisplayObject& object, double margin = 0);
    /// The same of each, and quicker than one after another.
    std::vector<Bitmap> capture(std::span<const DisplayObject* const> objects, double margin = 0);
    /// Captures into a PNG file. Throws when that cannot be written.
    void save(const DisplayObject& object, const File& file, double margin = 0);
    void save(const Bitmap& picture, const File& file);

    /// A picture of each object, in their order: none for one that was removed, or that cannot be drawn,
    /// which is recorded as an error.
    using Delivery = std::function<void(std::vector<std::optional<Bitmap>> pictures)>;
    /// Captures the objects as `capture` does, but once this frame is drawn and shown, and hands the pictures
    /// over at the start of the next step. Reading pictures back waits until the driver has drawn them,
    /// which is drawing, not the step's work. When the frame is not drawn, the next step captures them
    /// itself. The objects must look the same until then.
    void captureLater(std::vector<Ref<DisplayObject>> objects, Delivery deliver);
    /// Writes the picture as `save` does, but on a thread of its own, so that no frame waits for it. A file
    /// that cannot be written is recorded as an error at a later step. What is still being written when the
    /// renderer goes is waited for.
    void saveLater(Bitmap picture, const File& file);
    /// Hands over what was captured, and records the writing that failed. The engine calls it at the start of
    /// each step.
    void update();

private:
    struct Graphics;
    struct Capture;

    Graphics& graphics();
    void recordStage();
    /// Those that were asked for and are not made yet.
    void makeCaptures();

    void sendPrepared(bool isNoting);
    void findPrepared(bool isNoting);

    Engine& pEngine;
    std::unique_ptr<Graphics> pGraphics;
    std::vector<Capture> pCaptures;
    /// Each holds what its writing threw.
    std::vector<ThreadJob> pWritings;
    std::vector<TexturePtr> pPictures;
    std::vector<TexturePtr> pMasks;
    std::vector<std::weak_ptr<const DisplayObject>> pObjects;
};

} // namespace daybook
