// Plays a `DrawList` on OpenGL ES 3.0. Each kind of material has a shader of its own, made at first need, so
// that the common ones do no work for masks or effects.
#pragma once

#include "engine/base/noncopyable.hpp"
#include "engine/render/drawlist.hpp"

#include <map>
#include <span>

namespace daybook {

/// All of it needs the context to be current, its end included: a context may outlive it.
class Pipeline : NonCopyable {
public:
    Pipeline();
    ~Pipeline();

    struct Picture {
        const DrawList* list;
        Size pixels;
        Color background;
    };

    void drawToWindow(const DrawList& list, Size pixels);
    Bitmap drawToBitmap(const DrawList& list, Size pixels, Color background);
    /// Each on a bitmap of its own. In software, reading a bitmap waits on every thread of the driver: drawn
    /// together, they are waited for once.
    std::vector<Bitmap> drawToBitmaps(std::span<const Picture> pictures);

private:
    struct Features {
        bool isTextured = false;
        bool hasEffects = false;
        std::size_t masks = 0;

        auto operator<=>(const Features&) const = default;
    };
    struct Program {
        unsigned id;
        int toClipSpace;
        int effects;
        int toMasks;
    };
    struct Target {
        Size pixels;
        /// A window's rows count from the bottom.
        bool isBottomUp;
    };

    static Program link(Features features);
    const Program& programFor(Features features);
    void draw(const DrawList& list, Target target, Color background);
    void prepare(const DrawList::Material& material, const DrawList::Clip& clip, Target target);
    void bind(int unit, unsigned texture, Filter filter) const;

    std::map<Features, Program> pPrograms;
    std::array<unsigned, 3> pSamplers{};
    unsigned pPoints = 0;
    /// In bytes, of the store that the buffer of points has now.
    std::size_t pPointsHeld = 0;
    /// Stands in where a shader samples and there is no image.
    unsigned pWhite = 0;
};

} // namespace daybook
