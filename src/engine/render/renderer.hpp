// Draws the stage into the window, or anything into a bitmap. Without a window it opens a context of its own
// at the first drawing, so a run that draws nothing needs no graphics at all.
#pragma once

#include "engine/render/texture.hpp"

#include <span>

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

    /// The object alone on transparency, as it looks on the screen but whole, and with a pixel to a content
    /// unit. The picture covers its `contentBounds`, grown by `margin` on every side.
    Bitmap capture(const DisplayObject& object, double margin = 0);
    /// The same of each, and quicker than one after another.
    std::vector<Bitmap> capture(std::span<const DisplayObject* const> objects, double margin = 0);
    /// Captures into a PNG file. Throws when that cannot be written.
    void save(const DisplayObject& object, const File& file, double margin = 0);
    void save(const Bitmap& picture, const File& file);

private:
    struct Graphics;

    Graphics& graphics();
    void recordStage();

    Engine& pEngine;
    std::unique_ptr<Graphics> pGraphics;
};

} // namespace daybook
