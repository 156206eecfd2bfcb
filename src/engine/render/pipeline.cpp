/*
 * Compiles a shader program for each combination of image, effects and masks, and plays draw lists
 * with them. `draw` clears the bound target, sends the points into one shared buffer and goes
 * through the batches in order; before each, `prepare` sets the program, blending, scissor,
 * textures and uniforms. Bitmaps take the same path into framebuffers of their own, which are read
 * back afterwards. `prepareNext` spreads the building of programs, and then trial draws, over many
 * calls. The constructor binds the point buffer and lays out its attributes once, and the drawing
 * methods rely on both staying so.
 */
#include "engine/render/pipeline.hpp"
#include "engine/base/noncopyable.hpp"

#include "engine/base/error.hpp"
#include "engine/render/imagefile.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace daybook {
namespace {

// Masks take the units from `kFirstMaskUnit` up, so it must stay last: mask 0 is on unit 2, mask 1
// on unit 3.
enum Unit { kImageUnit, kOverlayUnit, kFirstMaskUnit };

// Both shaders are preceded by TEXTURED, EFFECTS and MASKS, and by SHOWN: the product of all masks.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pointUv;
layout(location = 2) in vec4 pointTint;
uniform vec4 toClipSpace;
out vec2 uv;
out vec4 tint;
#if MASKS > 0
uniform mat3x2 toMasks[MASKS];
out vec2 maskUv[MASKS];
#endif

void main() {
    gl_Position = vec4(position * toClipSpace.xy + toClipSpace.zw, 0.0, 1.0);
    uv = pointUv;
    tint = pointTint;
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i)
        maskUv[i] = toMasks[i] * vec3(position, 1.0);
#endif
})";

// Colours are premultiplied, so the effects divide by alpha first and multiply it back at the end.
// Each column of the matrix is the full change that one effect makes, and the product with the
// amounts adds them up: darkening 0.8 by an opaque 0.4 at amount 0.5 gives 0.8 - 0.4 * 0.5 = 0.6.
// `through` gives 0 outside the mask, where clamping would smear its edge outwards; it names the
// level itself, since derivatives are undefined inside a branch.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D image;
uniform sampler2D overlay;
uniform vec4 effects; // the amounts of darken, average and multiply, and the brightness
in vec2 uv;
in vec4 tint;
out vec4 pixel;
#if MASKS > 0
uniform sampler2D masks[MASKS];
in vec2 maskUv[MASKS];
#endif

float through(sampler2D mask, vec2 at) {
    return all(equal(at, clamp(at, 0.0, 1.0))) ? textureLod(mask, at, 0.0).r : 0.0;
}

void main() {
#if TEXTURED
    vec4 color = texture(image, uv);
#else
    vec4 color = vec4(1.0);
#endif
#if EFFECTS
    vec4 over = texture(overlay, uv);
    vec3 a = color.rgb / max(color.a, 0.001);
    vec3 b = over.rgb / max(over.a, 0.001);
    a += mat3(min(a, b) - a, (b - a) * 0.5, a * b - a) * effects.xyz * over.a;
    color.rgb = clamp(a + effects.w, 0.0, 1.0) * color.a;
#endif
    pixel = color * tint * (SHOWN);
})";

// A shader that fails to compile is not reported here: it makes the link fail, which
// `requireLinked` turns into an error. Deleting an attached shader only marks it, and it goes when
// the program does.
void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void requireLinked(GLuint program) {
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked)
        return;
    char reason[512] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    throw Error("A shader cannot be built: {}", reason);
}

// Leaves the buffer bound, as the uploads in `draw` and `drawKind` need. The attributes refer to
// the buffer and not to its store, so they stay valid when `glBufferData` replaces the store by a
// larger one.
GLuint describePoints() {
    using Point = DrawList::Point;
    const auto describe = [](GLuint location, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as
        // 1.0. The pointer is really an offset into the bound buffer.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Point),
                              reinterpret_cast<void*>(offset));
    };
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    describe(0, 2, GL_FLOAT, offsetof(Point, x));
    describe(1, 2, GL_FLOAT, offsetof(Point, u));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Point, red));
    return buffer;
}

// A sampler bound to a unit overrides the texture's own parameters, so one image can be drawn with
// different filters without being changed.
GLuint newSampler(GLint shrinking, GLint growing) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, growing);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

// Factors are for premultiplied colours: half-covering white over 0.2 gives 0.5 + 0.2 * (1 - 0.5)
// = 0.6. Alpha builds up alike in every mode, so a target that starts opaque stays opaque under
// blending.
void setBlend(std::optional<BlendMode> blend) {
    if (!blend)
        return glDisable(GL_BLEND);
    const auto set = [](GLenum source, GLenum below) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(source, below, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    };
    switch (*blend) {
    case BlendMode::Normal: return set(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Add: return set(GL_ONE, GL_ONE);
    // The second term keeps what is below where the source is clear: an opaque 0.5 over 0.8 gives
    // 0.4, and a source of alpha 0 leaves the 0.8.
    case BlendMode::Multiply: return set(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Screen: return set(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    }
}

// Pointers cannot become floats, so the braces pick the constructor that takes a range, which
// narrows each value. The result lives to the end of the full expression, so its `data()` may be
// passed straight to a call.
std::vector<float> floats(std::initializer_list<double> values) {
    return {values.begin(), values.end()};
}

// Clear pixels have nothing to divide by and opaque ones would not change. Half of alpha is added
// to round to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The cap holds a channel
// that exceeds its alpha, which would otherwise wrap round in a byte.
void unpremultiply(Bitmap& bitmap) {
    std::uint8_t* pixel = bitmap.pixels.data();
    for (const std::uint8_t* end = pixel + bitmap.pixels.size(); pixel != end; pixel += 4)
        if (const int alpha = pixel[3]; alpha != 0 && alpha != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] =
                    static_cast<std::uint8_t>(std::min((pixel[channel] * 255 + alpha / 2) / alpha, 255));
}

GLuint newSample(Size pixels, bool hasMipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Mipmaps must run down to a single texel for the texture to be complete. The size is tested
    // before it is halved: 4 x 4 gets levels of 4, 2 and 1, and 3 x 3 goes straight from 3 to 1.
    for (int level = 0; level == 0 || (hasMipmaps && pixels != Size{1, 1}); ++level) {
        if (level > 0)
            pixels = {std::max(std::floor(pixels.width / 2), 1.0),
                      std::max(std::floor(pixels.height / 2), 1.0)};
        const Bitmap bitmap = blankBitmap(pixels);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
    return id;
}

/// Takes the place of the window from its making, or from its binding, for as long as it lives.
class Framebuffer : NonCopyable {
public:
    // Leaves itself bound, so that what is drawn next lands in it.
    Framebuffer(int width, int height) {
        glGenRenderbuffers(1, &pStorage);
        glBindRenderbuffer(GL_RENDERBUFFER, pStorage);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenFramebuffers(1, &pId);
        glBindFramebuffer(GL_FRAMEBUFFER, pId);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pStorage);
    }
    // Deleting the framebuffer that is bound brings back the default one, so the window is the
    // target again without a call to bind it.
    ~Framebuffer() {
        glDeleteFramebuffers(1, &pId);
        glDeleteRenderbuffers(1, &pStorage);
    }

    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, pId); }

private:
    GLuint pStorage = 0;
    GLuint pId = 0;
};

} // namespace

// The order of the samplers must follow the values of `Filter`, which `bind` uses as their index.
Pipeline::Pipeline()
    : pSamplers{newSampler(GL_NEAREST, GL_NEAREST), newSampler(GL_LINEAR, GL_LINEAR),
                newSampler(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR)} {
    pPoints = describePoints();
    glDisable(GL_DITHER);
    // The same in either byte order. A single texel is also a full chain of mipmaps, so each of
    // the samplers can read it.
    const std::uint32_t white = 0xffffffff;
    glGenTextures(1, &pWhite);
    glBindTexture(GL_TEXTURE_2D, pWhite);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);

    // A kind at a time, so that no frame waits for many; what the first frame draws, it compiles itself.
    pKindsLeft = everyKind();
    // Each shader holds a MiB in software: those of the kinds that the scenes draw are built ahead, the
    // likeliest first, and the rest at their first need.
    for (const Kind& kind : pKindsLeft)
        if (std::find(pProgramsLeft.begin(), pProgramsLeft.end(), kind.features) == pProgramsLeft.end())
            pProgramsLeft.push_back(kind.features);
    // `prepareNext` takes from the back, so the likeliest has to end up there.
    std::reverse(pProgramsLeft.begin(), pProgramsLeft.end());
    std::reverse(pKindsLeft.begin(), pKindsLeft.end());
    // Images whose sides are powers of two or not, with mipmaps or without: plain colour is the first kind.
    pSamples = {newSample({4, 4}, false), newSample({3, 3}, false), newSample({3, 3}, true),
                newSample({4, 4}, true)};
}

/// Those that the scenes draw, the likeliest first; no scene blends but normally, or without blending what is
/// opaque. Each costs memory too, and what is left out is compiled when it is first met.
std::vector<Pipeline::Kind> Pipeline::everyKind() {
    // Indices into `pSamples`: the order here and that in which the constructor fills the array
    // must change together.
    enum Sample { kPlain, kImage, kMipmapped, kPlainMipmapped };
    using Look = std::pair<Sample, Filter>;
    constexpr Look plain{kPlain, Filter::Linear};
    constexpr Look image{kImage, Filter::Linear};
    constexpr Look snapped{kImage, Filter::Nearest};
    constexpr Look mipmapped{kMipmapped, Filter::Mipmapped};
    constexpr Look shrunk{kMipmapped, Filter::Linear};
    constexpr Look snappedShrunk{kMipmapped, Filter::Nearest};
    std::vector<Kind> kinds;
    const auto add = [&](Features features, std::optional<BlendMode> blend, std::initializer_list<Look> looks,
                         Sample mask = kImage, bool isCaptured = false) {
        for (const auto& [sample, filter] : looks)
            kinds.push_back({features, blend, filter, sample, mask, isCaptured});
    };
    // The fields are image, effects and number of masks. The calls below come to 35 kinds with
    // five different sets of features, so warming up takes at most five builds and then 35 draws.
    const Features unmasked{true, false, 0};
    add(unmasked, std::nullopt, {plain, snapped, image});
    add(unmasked, BlendMode::Normal,
        {plain,
         {kPlain, Filter::Nearest},
         image,
         snapped,
         shrunk,
         snappedShrunk,
         mipmapped,
         {kPlainMipmapped, Filter::Linear},
         {kPlainMipmapped, Filter::Mipmapped}});
    for (const Sample mask : {kImage, kPlain})
        add({true, false, 1}, BlendMode::Normal, {plain, image, shrunk, snappedShrunk, mipmapped}, mask);
    add({true, true, 0}, BlendMode::Normal, {image, snapped, shrunk, mipmapped}, kPlain);
    // A bitmap's pixels are laid out otherwise than the window's.
    add(unmasked, BlendMode::Normal, {image, plain, shrunk}, kImage, true);
    add({true, true, 0}, BlendMode::Normal, {image, snapped}, kPlain, true);
    add({true, false, 2}, BlendMode::Normal, {plain, image, mipmapped});
    add({false, true, 0}, BlendMode::Normal, {plain}, kPlain);
    return kinds;
}

// The first call only clears the flag. Programs come before kinds, so that a trial draw finds its
// program built; one that a frame has built already is passed over within the same call and does
// not use it up.
bool Pipeline::prepareNext() {
    if (std::exchange(pIsFirstFrame, false))
        return true;
    while (!pProgramsLeft.empty()) {
        const Features features = pProgramsLeft.back();
        pProgramsLeft.pop_back();
        // Those that a frame has needed are built already.
        if (!pPrograms.contains(features)) {
            programFor(features);
            return true;
        }
    }
    if (pKindsLeft.empty())
        return false;
    drawKind(pKindsLeft.back());
    pKindsLeft.pop_back();
    // The sample images serve only these draws. Zeroing their names lets the destructor delete
    // them again without harm, since GL ignores the name 0.
    if (pKindsLeft.empty()) {
        glDeleteTextures(static_cast<GLsizei>(pSamples.size()), pSamples.data());
        pSamples = {};
    }
    return true;
}

// Sets its own viewport, scissor, program and blending and restores none of them, which is
// harmless because `draw` and `prepare` set them all anew.
void Pipeline::drawKind(const Kind& kind) {
    const auto& [features, blend, filter, sample, mask, isCaptured] = kind;
    // Lives to the end of the method, so the draw goes into it and the window is bound again
    // afterwards.
    std::optional<Framebuffer> bitmap;
    if (isCaptured)
        bitmap.emplace(1, 1);
    const Program& program = programFor(features);
    glUseProgram(program.id);
    setBlend(blend);
    glViewport(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glUniform4fv(program.toClipSpace, 1, floats({1, 1, 0, 0}).data());
    if (features.isTextured)
        bind(kImageUnit, pSamples[sample], filter);
    if (features.hasEffects) {
        bind(kOverlayUnit, pSamples[mask], Filter::Linear);
        glUniform4fv(program.effects, 1, floats({0.5, 0, 0, 0}).data());
    }
    for (int unit = 0; unit < static_cast<int>(features.masks); ++unit)
        bind(kFirstMaskUnit + unit, pSamples[mask], Filter::Linear);
    if (features.masks > 0) {
        // Six numbers to a mask, all a half: the middle of the pixel is at 0, 0 and so maps to
        // 0.5, 0.5, inside the mask.
        const std::vector<float> toMasks(6 * features.masks, 0.5f);
        glUniformMatrix3x2fv(program.toMasks, static_cast<int>(features.masks), GL_FALSE, toMasks.data());
    }
    // One triangle over the pixel. A bitmap is let go at once, and the window's next frame wipes it.
    const std::array<DrawList::Point, 3> points{{{-1, -1, 0, 0, 255, 255, 255, 255},
                                                 {3, -1, 1, 0, 255, 255, 255, 255},
                                                 {-1, 3, 0, 1, 255, 255, 255, 255}}};
    const std::size_t bytes = std::span(points).size_bytes();
    if (bytes > pPointsHeld) {
        pPointsHeld = bytes;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pPointsHeld), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), points.data());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Pipeline::~Pipeline() {
    // A program in use would only be marked for deletion.
    glUseProgram(0);
    for (const auto& [features, program] : pPrograms)
        glDeleteProgram(program.id);
    glDeleteSamplers(static_cast<GLsizei>(pSamplers.size()), pSamplers.data());
    glDeleteBuffers(1, &pPoints);
    glDeleteTextures(1, &pWhite);
    glDeleteTextures(static_cast<GLsizei>(pSamples.size()), pSamples.data());
}

// Binds no framebuffer, so the window has to be the one bound already.
void Pipeline::drawToWindow(const DrawList& list, Size pixels) {
    draw(list, {pixels, true}, kBlack);
}

Bitmap Pipeline::drawToBitmap(const DrawList& list, Size pixels, Color background) {
    const Picture picture{&list, pixels, background};
    return std::move(drawToBitmaps({&picture, 1}).front());
}

// Draws every picture before reading any, so all framebuffers must outlive the first loop. They
// are held by pointer, so that growth of the vector leaves the GL objects alone.
std::vector<Bitmap> Pipeline::drawToBitmaps(std::span<const Picture> pictures) {
    std::vector<Bitmap> bitmaps;
    std::vector<std::unique_ptr<Framebuffer>> framebuffers;
    for (const auto& [list, pixels, background] : pictures) {
        const Bitmap& bitmap = bitmaps.emplace_back(blankBitmap(pixels));
        framebuffers.push_back(std::make_unique<Framebuffer>(bitmap.width, bitmap.height));
        // Tests the framebuffer that has just bound itself. Throwing destroys those made so far,
        // which puts the window back.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw Error("A picture of {} x {} pixels is too large to draw", bitmap.width, bitmap.height);
        draw(*list, {{bitmap.width, bitmap.height}, false}, background);
    }
    for (std::size_t at = 0; at < pictures.size(); ++at) {
        Bitmap& bitmap = bitmaps[at];
        framebuffers[at]->bind();
        glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        // Over an opaque background blending keeps alpha full, and there is nothing to divide by.
        if (pictures[at].background.a < 1)
            unpremultiply(bitmap);
    }
    return bitmaps;
}

void Pipeline::draw(const DrawList& list, Target target, Color background) {
    glViewport(0, 0, static_cast<int>(target.pixels.width), static_cast<int>(target.pixels.height));
    // Clearing obeys the scissor, and the last batch of an earlier list has left its own box
    // there.
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, floats({background.r, background.g, background.b, background.a}).data());
    glEnable(GL_SCISSOR_TEST);
    // A new store in every frame would be a block that the driver maps and faults in anew each time.
    const std::size_t bytes = std::span(list.points).size_bytes();
    if (bytes > pPointsHeld) {
        // At least doubles, so that slowly growing lists seldom need a new store: with 1000 bytes
        // held, a need of 1100 makes 2000, and a need of 5000 makes 5000.
        pPointsHeld = std::max(bytes, 2 * pPointsHeld);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pPointsHeld), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.points.data());

    // Batches hold only counts. Their points lie end to end in the list, in the order of drawing.
    int first = 0;
    for (const auto& [material, count] : list.batches) {
        prepare(material, list.clips[material.clip], target);
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
    }
}

void Pipeline::prepare(const DrawList::Material& material, const DrawList::Clip& clip, Target target) {
    const DrawList::Effects& effects = material.effects;
    const Features features{material.texture != 0, effects != DrawList::Effects{}, clip.masks.size()};
    const Program& program = programFor(features);
    glUseProgram(program.id);
    setBlend(material.blend);

    // Maps pixels to -1 to 1. At a height of 100 in a window, y = 0 goes to 1, the top, and y =
    // 100 to -1. In a bitmap y = 0 goes to -1, the row that `glReadPixels` returns first, so its
    // rows come out from the top without being flipped.
    const double up = target.isBottomUp ? -1 : 1;
    const Bounds& box = clip.box;
    glUniform4fv(program.toClipSpace, 1,
                 floats({2 / target.pixels.width, 2 * up / target.pixels.height, -1, -up}).data());
    // The scissor counts from the lowest row: in a window 100 high, a box from 10 to 30 starts at
    // 100 - 30 = 70. `Recorder` rounds clip boxes to whole pixels, so the casts lose nothing
    // there.
    glScissor(static_cast<int>(box.xMin),
              static_cast<int>(target.isBottomUp ? target.pixels.height - box.yMax : box.yMin),
              static_cast<int>(box.width()), static_cast<int>(box.height()));

    if (features.isTextured)
        bind(kImageUnit, material.texture, material.filter);
    if (features.hasEffects) {
        bind(kOverlayUnit, effects.overlay, Filter::Linear);
        // The effect's value picks the slot, so its enumerators must keep the order of the matrix
        // columns in the fragment shader. The other two amounts stay 0, and the fourth slot is the
        // brightness.
        auto amounts = floats({0, 0, 0, effects.brightness});
        amounts[static_cast<int>(effects.effect)] = static_cast<float>(effects.amount);
        glUniform4fv(program.effects, 1, amounts.data());
    }
    std::vector<float> matrices;
    int unit = kFirstMaskUnit;
    for (const auto& [texture, toUv] : clip.masks) {
        bind(unit++, texture, Filter::Linear);
        // Column by column, as GL reads it: u = a * x + c * y + offset.x.
        const auto matrix = floats({toUv.a, toUv.b, toUv.c, toUv.d, toUv.offset.x, toUv.offset.y});
        matrices.insert(matrices.end(), matrix.begin(), matrix.end());
    }
    if (features.masks > 0)
        glUniformMatrix3x2fv(program.toMasks, static_cast<int>(features.masks), GL_FALSE, matrices.data());
}

void Pipeline::bind(int unit, unsigned texture, Filter filter) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : pWhite);
    glBindSampler(unit, pSamplers[static_cast<int>(filter)]);
}

// The reference stays valid while other programs are added, since a map does not move its entries.
// The right side of the assignment runs first, so a failed `link` leaves no empty entry behind.
const Pipeline::Program& Pipeline::programFor(Features features) {
    const auto found = pPrograms.find(features);
    return found != pPrograms.end() ? found->second : pPrograms[features] = link(features);
}

Pipeline::Program Pipeline::link(Features features) {
    // Samplers cannot be picked by a loop's counter.
    std::string shown = "1.0";
    std::vector<GLint> maskUnits;
    for (int mask = 0; mask < static_cast<int>(features.masks); ++mask) {
        shown += fmt::format(" * through(masks[{0}], maskUv[{0}])", mask);
        maskUnits.push_back(kFirstMaskUnit + mask);
    }
    // The version has to be the very first line. The shader texts begin with a line break, which
    // ends the definition of SHOWN; for one mask that is 1.0 * through(masks[0], maskUv[0]).
    const std::string head = fmt::format(
        "#version 300 es\n#define TEXTURED {:d}\n#define EFFECTS {:d}\n#define MASKS {}\n#define SHOWN {}",
        features.isTextured, features.hasEffects, features.masks, shown);

    const GLuint id = glCreateProgram();
    attach(id, GL_VERTEX_SHADER, head + kVertexShader);
    attach(id, GL_FRAGMENT_SHADER, head + kFragmentShader);
    glLinkProgram(id);
    requireLinked(id);

    const auto locate = [id](const char* name) { return glGetUniformLocation(id, name); };
    // Uniforms go to the program in use and are kept by it, so the units are set just this once.
    // Names that a variant lacks are located at -1, which GL ignores.
    glUseProgram(id);
    glUniform1i(locate("image"), kImageUnit);
    glUniform1i(locate("overlay"), kOverlayUnit);
    glUniform1iv(locate("masks"), static_cast<int>(maskUnits.size()), maskUnits.data());
    return {id, locate("toClipSpace"), locate("effects"), locate("toMasks")};
}

} // namespace daybook
