#include "engine/render/recorder.hpp"

#include "engine/render/mesh.hpp"
#include "engine/render/uploads.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {
namespace {

constexpr std::array kQuadTriangles{0, 1, 2, 0, 2, 3};
// Texels to a pixel. Beyond this, plain filtering skips texels and thin lines shimmer.
constexpr double kMipmapsFrom = 1.9;
// An image whose size is this near to its own, in pixels, is put on whole pixels: sharper, and cheaper.
constexpr double kSnapTolerance = 0.51;
// Pixels. From this size on, leaving out an image's transparent parts is worth the extra triangles.
constexpr double kLargeArea = 256 * 256;

bool isEmpty(const Bounds& box) {
    return !(box.width() > 0 && box.height() > 0);
}

Bounds intersection(const Bounds& a, const Bounds& b) {
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
            std::min(a.yMax, b.yMax)};
}

/// With its edges in order: a mirrored image has them the other way round.
Bounds ordered(const Bounds& box) {
    return Bounds::around(box.topLeft()).united(Bounds::around({box.xMax, box.yMax}));
}

Bounds rounded(const Bounds& box) {
    return {std::round(box.xMin), std::round(box.yMin), std::round(box.xMax), std::round(box.yMax)};
}

/// Empty when there are no vertices.
Bounds boxAround(std::span<const Vertex> vertices) {
    std::optional<Bounds> box;
    for (const Vertex& vertex : vertices)
        include(box, Bounds::around(vertex.position));
    return box.value_or(Bounds{});
}

bool isUpright(const Quad& q) {
    return q[0].x == q[1].x && q[1].y == q[2].y && q[2].x == q[3].x && q[3].y == q[0].y;
}

std::array<Vertex, 4> textured(const Quad& corners, const Bounds& uv) {
    const Quad at = cornersOf(uv);
    return {{{corners[0], at[0]}, {corners[1], at[1]}, {corners[2], at[2]}, {corners[3], at[3]}}};
}

std::array<Vertex, 6> split(const std::array<Vertex, 4>& quad) {
    return {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
}

/// The whole pixels on which the part `uv` of an image lies texel for pixel, if that is all but where `box`
/// is.
std::optional<Bounds> snapped(const Bounds& box, const Bounds& uv, Size image) {
    const Bounds texels = Transform::of({}, 0, image.asVector())(uv);
    const Bounds whole = rounded(texels);
    if (distance(texels.topLeft(), whole.topLeft()) + distance(texels.center(), whole.center()) > 0.01 ||
        std::abs(std::abs(box.width()) - whole.width()) > kSnapTolerance ||
        std::abs(std::abs(box.height()) - whole.height()) > kSnapTolerance)
        return std::nullopt;
    const Vec2 extent{std::copysign(whole.width(), box.width()), std::copysign(whole.height(), box.height())};
    const Vec2 from = box.center() - extent / 2;
    const Vec2 corner{std::floor(from.x + 0.5), std::floor(from.y + 0.5)};
    return Bounds{corner.x, corner.y, corner.x + extent.x, corner.y + extent.y};
}

/// Where the fringe texture is opaque.
constexpr Vec2 kOpaqueFringe{1, 1};

/// Sampled at the coordinates of the vertices, which a plain paint then keeps.
bool hasOverlay(const Paint& paint) {
    return paint.composite.image && paint.composite.amount > 0;
}

std::uint8_t toByte(double share) {
    return share > 0 ? static_cast<std::uint8_t>(std::min(share, 1.0) * 255 + 0.5) : 0;
}

} // namespace

Recorder::Recorder(DrawList& list, Uploads& uploads, const Transform& toPixels, const Bounds& viewport)
    : pList(list), pUploads(uploads), pToPixels(toPixels), pClips{0} {
    list.points.clear();
    list.batches.clear();
    list.clips = {{rounded(viewport)}};
}

void Recorder::quad(const Quad& corners, const Bounds& uv, const Paint& paint) {
    Quad at;
    std::transform(corners.begin(), corners.end(), at.begin(), toPixels());
    const auto vertices = textured(at, uv);
    auto brush = brushFor(paint, boxAround(vertices));
    if (!brush)
        return;

    chooseFilter(*brush, vertices[0], vertices[1], vertices[3]);
    // Upright edges stay sharp, so that boxes laid side by side show no seam.
    if (isUpright(at))
        addUpright({at[0].x, at[0].y, at[2].x, at[2].y}, uv, *brush);
    else if (brush->image && brush->image->hasClearBorder)
        add(split(vertices), *brush);
    else
        add(smoothFill(vertices, kQuadTriangles), *brush);
}

void Recorder::polygon(std::span<const Vec2> outline, std::span<const int> triangles, const Transform& toUv,
                       const Paint& paint, Rim rim) {
    const Transform place = toPixels();
    Mesh vertices;
    vertices.reserve(outline.size());
    for (const Vec2 point : outline)
        vertices.push_back({place(point), toUv(point)});
    if (auto brush = brushFor(paint, boxAround(vertices))) {
        const auto sample = [&](Vec2 point) { return Vertex{place(point), toUv(point)}; };
        chooseFilter(*brush, sample({0, 0}), sample({1, 0}), sample({0, 1}));
        add(smoothFill(vertices, triangles, rim), *brush);
    }
}

void Recorder::stroke(std::span<const Vec2> points, bool closed, double width, const Paint& paint) {
    const Transform place = toPixels();
    std::vector<Vec2> path(points.size());
    std::transform(points.begin(), points.end(), path.begin(), place);
    const double scale = std::sqrt(std::abs(place.a * place.d - place.b * place.c));
    const bool isPlain = !paint.image && !hasOverlay(paint);
    const Mesh mesh = (isPlain ? fringedStroke : smoothStroke)(path, closed, width * scale);
    if (auto brush = brushFor(paint, boxAround(mesh))) {
        if (isPlain) {
            brush->image = &pUploads.fringe();
            brush->isPlain = false;
        }
        add(mesh, *brush);
    }
}

void Recorder::triangles(std::span<const Vertex> vertices, const Paint& paint) {
    const Transform place = toPixels();
    Mesh mesh(vertices.begin(), vertices.end() - vertices.size() % 3);
    for (Vertex& vertex : mesh)
        vertex.position = place(vertex.position);
    if (auto brush = brushFor(paint, boxAround(mesh))) {
        chooseFilter(*brush, mesh[0], mesh[1], mesh[2]);
        add(mesh, *brush);
    }
}

void Recorder::pushMask(const TexturePtr& image, const Transform& placement) {
    // Nothing is let through beyond the part of the mask that is held.
    const Upload* upload = image ? &pUploads.mask(image) : nullptr;
    const Bounds& held = upload ? upload->held : kWholeTexture;
    const Transform place = toPixels() * placement;
    const auto toUv = place.inverse();
    DrawList::Clip inner = clip();
    inner.box = toUv ? intersection(inner.box, rounded(place(held))) : Bounds{};

    const bool boxSuffices = !image && place.b == 0 && place.c == 0;
    if (!isEmpty(inner.box) && !boxSuffices && inner.masks.size() < kMostMasks) {
        const Transform toHeld{.a = 1 / held.width(),
                               .d = 1 / held.height(),
                               .offset = {-held.xMin / held.width(), -held.yMin / held.height()}};
        inner.masks.push_back({upload ? upload->id : 0, toHeld * *toUv});
    }
    pClips.push_back(pList.clips.size());
    pList.clips.push_back(std::move(inner));
}

std::optional<Recorder::Brush> Recorder::brushFor(const Paint& paint, const Bounds& box) {
    Brush brush{.material = {.blend = state.blend, .clip = pClips.back()},
                .tint = paint.color.withAlpha(paint.color.a * state.alpha)};
    if (toByte(brush.tint.a) == 0 || isEmpty(box) || isEmpty(clip().box) ||
        isEmpty(intersection(box, clip().box)))
        return std::nullopt;

    const Composite& composite = paint.composite;
    if (paint.image) {
        // A composite is sampled at the image's own coordinates.
        brush.image = composite.image ? &pUploads.of(paint.image) : &pUploads.trimmed(paint.image);
        brush.material.texture = brush.image->id;
        if (!brush.image->id)
            return std::nullopt;
    }
    if (hasOverlay(paint))
        brush.material.effects = {pUploads.of(composite.image).id, composite.effect,
                                  std::min(composite.amount, 1.0)};
    brush.material.effects.brightness = paint.brightness;
    // Plain colour goes in the same runs as the plain lines beside it, which need the fringe texture. In
    // software a change of state costs more than the texture does.
    if (!paint.image && !hasOverlay(paint)) {
        brush.material.texture = pUploads.fringe().id;
        brush.isPlain = true;
    }
    return brush;
}

/// The sides from `a` to `b` and to `c` tell how much smaller than its own size the image is drawn.
void Recorder::chooseFilter(Brush& brush, const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto isShrunk = [&](const Vertex& to) {
        const Vec2 texels = (to.uv - a.uv) * brush.image->pixels.asVector();
        return texels.length() > kMipmapsFrom * distance(a.position, to.position);
    };
    if (brush.image && (isShrunk(b) || isShrunk(c))) {
        Uploads::addMipmaps(*brush.image);
        brush.material.filter = Filter::Mipmapped;
    }
}

/// `box` runs from where the top-left corner of `uv` lies to where its bottom-right one does.
void Recorder::addUpright(Bounds box, const Bounds& uv, Brush brush) {
    DrawList::Material& material = brush.material;
    if (const auto exact = brush.image ? snapped(box, uv, brush.image->pixels) : std::nullopt) {
        box = *exact;
        material.filter = Filter::Nearest;
    }
    const Bounds shown = intersection(rounded(ordered(box)), clip().box);
    if (isEmpty(shown))
        return;
    // Small things are not worth a change of state.
    if (shown.width() * shown.height() < kLargeArea && shown != pList.clips.front().box)
        return addBox(box, uv, brush);

    const bool isSolid = !brush.image || brush.image->isOpaque;
    if (isSolid && brush.tint.a >= 1 && material.blend == BlendMode::Normal && clip().masks.empty()) {
        material.blend.reset();
        if (shown == pList.clips.front().box) {
            pList.points.clear();
            pList.batches.clear();
        }
    }
    if (isSolid || material.filter == Filter::Mipmapped || isEmpty(uv) ||
        intersection(uv, kWholeTexture) != uv)
        return addBox(box, uv, brush);

    const Vec2 scale{box.width() / uv.width(), box.height() / uv.height()};
    for (const Bounds& painted : brush.image->painted)
        if (const Bounds part = intersection(painted, uv); !isEmpty(part)) {
            const Vec2 from = box.topLeft() + (part.topLeft() - uv.topLeft()) * scale;
            const Vec2 to = box.topLeft() + (Vec2{part.xMax, part.yMax} - uv.topLeft()) * scale;
            addBox({from.x, from.y, to.x, to.y}, part, brush);
        }
}

void Recorder::addBox(const Bounds& box, const Bounds& uv, const Brush& brush) {
    add(split(textured(cornersOf(box), uv)), brush);
}

void Recorder::add(std::span<const Vertex> vertices, const Brush& brush) {
    if (pList.batches.empty() || pList.batches.back().material != brush.material)
        pList.batches.push_back({brush.material});
    pList.batches.back().count += static_cast<int>(vertices.size());
    const Bounds& held = brush.image ? brush.image->held : kWholeTexture;
    const Vec2 stretch{1 / held.width(), 1 / held.height()};
    for (const auto& [position, inImage, color] : vertices) {
        const Vec2 uv = brush.isPlain ? kOpaqueFringe : (inImage - held.topLeft()) * stretch;
        const auto [r, g, b, a] = color * brush.tint;
        pList.points.push_back({static_cast<float>(position.x), static_cast<float>(position.y),
                                static_cast<float>(uv.x), static_cast<float>(uv.y), toByte(r * a),
                                toByte(g * a), toByte(b * a), toByte(a)});
    }
}

} // namespace daybook
