// Plays a `DrawList` on OpenGL ES 3.0. Each kind of material has a shader of its own, so that the common ones
// do no work for masks or effects; those that the scenes draw are built in the first frames, one a frame, and
// the rest at their first need. A driver that draws in software compiles code of its own the first time that
// a shader is drawn with a blend or a kind of image, a hundredth of a second or more each time: the pipeline
// then draws each kind that the scenes draw ahead, into a pixel that the next frame wipes.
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
    /// After each frame to the window but the first, which is shown as soon as may be: builds one more of the
    /// shaders, or draws one more of the kinds that are left, the likeliest first, into the bound target.
    /// False once nothing is left.
    bool prepareNext();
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
    /// What the driver compiles its code for, besides the shader.
    struct Kind {
        Features features;
        std::optional<BlendMode> blend;
        Filter filter = Filter::Linear;
        /// Which of `pSamples` is drawn; and which masks it, or lies over it as an effect.
        std::size_t sample = 0;
        std::size_t mask = 0;
        /// Into a bitmap rather than the window.
        bool isCaptured = false;
    };
    struct Target {
        Size pixels;
        /// A window's rows count from the bottom.
        bool isBottomUp;
    };

    static Program link(Features features);
    static std::vector<Kind> everyKind();
    void drawKind(const Kind& kind);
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
    /// Images like those that are drawn, for drawing each kind ahead; and the shaders and kinds left, the
    /// last first.
    std::array<unsigned, 4> pSamples{};
    std::vector<Features> pProgramsLeft;
    std::vector<Kind> pKindsLeft;
    bool pIsFirstFrame = true;
};

} // namespace daybook
