/*
 * Loads a skeleton, its atlas and the atlas's page textures, then paints the posed pieces as
 * textured quads and tests points against those same pieces. Both passes skip pieces with no
 * opacity, so what cannot be seen cannot be hit.
 */
#include "engine/skeleton/skeletonview.hpp"

#include "engine/engine.hpp"

namespace daybook {
namespace {

std::string textOf(const Engine& engine, const File& file) {
    if (auto text = engine.files().read(file))
        return std::move(*text);
    throw Error("{} cannot be read", file.name);
}

} // namespace

SkeletonView::SkeletonView(Engine& engine, const File& skeletonFile, const File& atlasFile,
                           const std::string& imagesPath)
    : SkeletonView(engine, skeletonFile, SkeletonAtlas::parse(textOf(engine, atlasFile), atlasFile.name),
                   imagesPath) {}

SkeletonView::SkeletonView(Engine& engine, const File& skeletonFile, const SkeletonAtlas& atlas,
                           const std::string& imagesPath)
    : DisplayObject(engine), pSkeleton(std::make_shared<SkeletonData>(SkeletonData::parse(
                                 textOf(engine, skeletonFile), atlas, skeletonFile.name))) {
    // Keeps the order of the atlas, because `draw` uses each region's page number as an index into
    // this list.
    for (const std::string& page : atlas.pages)
        pPages.push_back(engine.textures().load({imagesPath + page, skeletonFile.directory}));
}

void SkeletonView::draw(Canvas& canvas) const {
    for (const auto& [attachment, transform, color] : pSkeleton.pieces()) {
        if (color.a <= 0)
            continue;
        Quad corners = cornersOf(attachment->box);
        for (Vec2& corner : corners)
            corner = transform(corner);
        const TexturePtr& page = pPages[attachment->region.page];
        // Scales page pixels to the 0 to 1 range of texture coordinates: on a 512 by 256 page,
        // pixel (128, 64) becomes (0.25, 0.25).
        const Transform toUv = Transform::of({}, 0, {1 / page->size().width, 1 / page->size().height});
        canvas.quad(corners, toUv(attachment->region.pixels), {.image = page, .color = color});
    }
}

bool SkeletonView::covers(Vec2 local) const {
    // The point is taken into each piece's own axes, where a turned box is upright again. A piece
    // whose transform has no inverse covers nothing.
    for (const Skeleton::Piece& piece : pSkeleton.pieces())
        if (const auto toPiece = piece.transform.inverse())
            if (piece.color.a > 0 && piece.attachment->box.contains((*toPiece)(local)))
                return true;
    return false;
}

} // namespace daybook
