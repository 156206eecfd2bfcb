// The canvas that fills a `DrawList`. Drawing in software is paid for by the pixel, so it leaves out what is
// off screen, transparent or covered by a background, and picks the cheapest state that gives the same
// picture.
#pragma once

#include "engine/render/drawlist.hpp"

namespace daybook {

class Uploads;
struct Upload;

class Recorder : public Canvas {
public:
    /// Empties `list` first. Nothing shows outside `viewport`, which is in pixels.
    Recorder(DrawList& list, Uploads& uploads, const Transform& toPixels, const Bounds& viewport);

    void quad(const Quad& corners, const Bounds& uv, const Paint& paint) override;
    void polygon(std::span<const Vec2> outline, std::span<const int> triangles, const Transform& toUv,
                 const Paint& paint, Rim rim) override;
    void stroke(std::span<const Vec2> points, bool closed, double width, const Paint& paint) override;
    void triangles(std::span<const Vertex> vertices, const Paint& paint) override;
    void pushMask(const TexturePtr& image, const Transform& placement) override;
    void popMask() override { pClips.pop_back(); }

private:
    /// A paint made ready for drawing.
    struct Brush {
        DrawList::Material material;
        Color tint;
        Upload* image = nullptr;
        /// Drawn with the opaque corner of the fringe texture, whatever the vertices' own coordinates.
        bool isPlain = false;
    };

    Transform toPixels() const { return pToPixels * state.transform; }
    const DrawList::Clip& clip() const { return pList.clips[pClips.back()]; }
    /// Nothing when what lies within `box` would not show.
    std::optional<Brush> brushFor(const Paint& paint, const Bounds& box);
    void chooseFilter(Brush& brush, const Vertex& a, const Vertex& b, const Vertex& c);

    void addUpright(Bounds box, const Bounds& uv, Brush brush);
    void addBox(const Bounds& box, const Bounds& uv, const Brush& brush);
    void add(std::span<const Vertex> vertices, const Brush& brush);

    DrawList& pList;
    Uploads& pUploads;
    Transform pToPixels;
    /// The open clips, innermost last, as indices into the list's.
    std::vector<std::size_t> pClips;
};

} // namespace daybook
