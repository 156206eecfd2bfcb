/*
 * Bakes a rig, loads the result back through the engine's parsers and draws its poses in a grid,
 * one row for each animation and one column for each moment. The skeleton at rest is copied for
 * every moment, and the copies are posed before anything is drawn, because a single scale has to
 * fit the bounds of them all. Cairo then paints each piece from the atlas page directly into the
 * sheet's pixels.
 */
#include "rigpreview.hpp"

#include "engine/skeleton/skeleton.hpp"
#include "rigroad.hpp"

#include <cairo.h>

#include <algorithm>

namespace daybook::bake {
namespace {

constexpr int kSheetWidth = 2000;
constexpr int kMoments = 9;
// The division is between integers: 2000 / 9 gives 222, so the nine cells cover 1998 of the 2000
// pixels.
constexpr double kCellWidth = kSheetWidth / kMoments;
constexpr double kTallestCell = 340;
constexpr double kLabelHeight = 20;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the image's pixels, so the image must outlive it and must not be resized
// meanwhile.
Surface surfaceOf(Image& image) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                image.width * 4),
            cairo_surface_destroy};
}

struct Moment {
    std::string label;
    Skeleton skeleton;
};

// Gives kMoments entries in a row for each name, an order from which the sheet works out rows and
// columns. With no names there is one entry, at rest.
std::vector<Moment> momentsOf(const Skeleton& atRest, const std::vector<std::string>& names) {
    std::vector<Moment> moments;
    for (const std::string& name : names) {
        const SkeletonAnimation* animation = atRest.data().findAnimation(name);
        if (!animation)
            throw Error("there is no animation \"{}\"", name);
        for (int i = 0; i < kMoments; ++i) {
            // Dividing by one less than the count includes both ends: an animation of 2 seconds is
            // shown every 0.25 seconds, from 0 to 2.
            const Duration time = animation->duration * i / (kMoments - 1);
            moments.push_back({fmt::format("{} {:.2f}", name, seconds(time)), atRest});
            // Applying changes only the local pose; the world transforms must be updated after it,
            // since bounds and pieces are taken from this copy later.
            animation->apply(time, moments.back().skeleton.pose());
            moments.back().skeleton.updateWorldTransform();
        }
    }
    if (moments.empty())
        moments.push_back({"at rest", atRest});
    return moments;
}

void drawPiece(cairo_t* canvas, cairo_surface_t* page, const Skeleton::Piece& piece, const Transform& view) {
    const auto& [region, box] = *piece.attachment;
    const Bounds& pixels = region.pixels;
    const Vec2 unitsPerPixel{box.width() / pixels.width(), box.height() / pixels.height()};
    // Read from right to left: atlas pixels are scaled to units and moved to the box's corner,
    // then placed by the piece, then by the view.
    const Transform map = view * piece.transform * Transform::of(box.topLeft(), 0, unitsPerPixel);
    // A piece scaled to nothing has no inverse. Cairo would put the canvas into an error state on
    // such a matrix and ignore all drawing after it.
    if (!map.inverse())
        return;
    const cairo_matrix_t matrix{map.a, map.b, map.c, map.d, map.offset.x, map.offset.y};
    cairo_save(canvas);
    cairo_transform(canvas, &matrix);
    // The page holds other pictures too, so the clip keeps them out while the offset below brings
    // this region's corner to 0, 0.
    cairo_rectangle(canvas, 0, 0, pixels.width(), pixels.height());
    cairo_clip(canvas);
    cairo_set_source_surface(canvas, page, -pixels.xMin, -pixels.yMin);
    cairo_paint_with_alpha(canvas, piece.color.a);
    cairo_restore(canvas);
}

// The label, and a cross at the skeleton's origin.
void drawMarks(cairo_t* canvas, const std::string& label, Vec2 corner, Vec2 origin) {
    cairo_set_source_rgb(canvas, 0, 0, 0);
    cairo_set_font_size(canvas, 16);
    cairo_move_to(canvas, corner.x + 4, corner.y + kLabelHeight - 4);
    cairo_show_text(canvas, label.c_str());
    cairo_rectangle(canvas, origin.x - 8, origin.y - 1, 16, 2);
    cairo_rectangle(canvas, origin.x - 1, origin.y - 8, 2, 16);
    cairo_fill(canvas);
}

} // namespace

Image previewRig(const Content& content, const fs::path& source, std::vector<std::string> names) {
    BakedSkeleton baked = bakeSkeleton(content, source);
    const Skeleton atRest(std::make_shared<SkeletonData>(
        SkeletonData::parse(baked.json, SkeletonAtlas::parse(baked.atlas, source), source)));
    if (names.empty())
        for (const auto& [name, animation] : atRest.data().animations)
            names.push_back(name);
    const Bounds rest = atRest.bounds();
    fmt::print("At rest and upright: x {:.0f} to {:.0f}, y {:.0f} to {:.0f}; atlas {} x {}\n", rest.xMin,
               rest.xMax, -rest.yMax, -rest.yMin, baked.page.width, baked.page.height);

    const std::vector<Moment> moments = momentsOf(atRest, names);
    // Starting from a small box at the origin keeps the cross in view and the size above zero,
    // even for a rig that shows nothing.
    Bounds reach = Bounds::around({}, {1, 1});
    for (const Moment& moment : moments)
        reach = reach.united(moment.skeleton.bounds());
    // The tighter side decides: a reach of 100 by 200 allows 2.22 across and 1.7 down, so the
    // scale is 1.7 and a row is 340 + 20 pixels high.
    const double scale = std::min(kCellWidth / reach.width(), kTallestCell / reach.height());
    const double rowHeight = reach.height() * scale + kLabelHeight;

    Image sheet(kSheetWidth, int(rowHeight * double(std::max<size_t>(1, names.size()))) + 1);
    std::ranges::fill(sheet.pixels, 0xffdde3e8);
    const Surface page = surfaceOf(baked.page);
    const Surface target = surfaceOf(sheet);
    cairo_t* canvas = cairo_create(target.get());
    for (size_t i = 0; i < moments.size(); ++i) {
        const Vec2 corner = Vec2{i % kMoments, i / kMoments} * Vec2{kCellWidth, rowHeight};
        // The skeleton's y axis points up and the sheet's down, hence yMax here and the negative
        // scale in the view. With xMin -50, yMax 180 and a scale of 1.7, the origin lies 85 right
        // of the corner and 326 below it.
        const Vec2 origin = corner + Vec2{-reach.xMin * scale, kLabelHeight + reach.yMax * scale};
        for (const Skeleton::Piece& piece : moments[i].skeleton.pieces())
            drawPiece(canvas, page.get(), piece, Transform::of(origin, 0, {scale, -scale}));
        drawMarks(canvas, moments[i].label, corner, origin);
    }
    cairo_destroy(canvas);
    return sheet;
}

} // namespace daybook::bake
