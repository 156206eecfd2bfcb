/*
 * Turns a crowd of drops into one outline by marching over a grid. Each frame the grid is laid
 * afresh around the drops, each drop adds wetness and weighted colour to the nodes near it, and
 * every cell with a wet corner is cut along the rim level. The pieces gather as triangles and rim
 * lines, which go to the canvas once all cells are done.
 */
#include "engine/physics/liquidsurface.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {
namespace {

/// Each drop wets a disc of this many cells around it; the liquid is where the wetness reaches `kRimLevel`.
constexpr int kSpread = 3;
// A lone drop's wetness, (1 - d² / 9)³, falls to 0.5 at about 1.36 cells, so this ratio makes its
// bead come out near `dropRadius`. A change to the spread or the rim level calls for a new ratio.
constexpr double kCellsToARadius = 1.35;
constexpr float kRimLevel = 0.5;

constexpr double kRimWidth = 3;
constexpr Color kRimShade{0.68, 0.6, 0.66};
constexpr double kGloss = 0.5;
constexpr int kGlossCells = 2;

} // namespace

LiquidSurface::LiquidSurface(double dropRadius) : pCell(dropRadius / kCellsToARadius) {}

void LiquidSurface::draw(Canvas& canvas, std::span<const Drop> drops) {
    if (drops.empty())
        return;
    layGrid(drops);
    for (const Drop& drop : drops)
        wet(drop);

    pTriangles.clear();
    pRim.clear();
    // The top rows are skipped because `cornerAt` reads the wetness `kGlossCells` rows higher up.
    for (int row = kGlossCells; row + 1 < pRows; ++row) {
        const Sample* top = &pSamples[row * pColumns];
        const Sample* bottom = top + pColumns;
        for (int x = 0; x + 1 < pColumns; ++x)
            if (std::max({top[x].wetness, top[x + 1].wetness, bottom[x].wetness, bottom[x + 1].wetness}) >=
                kRimLevel)
                cutCell(
                    {cornerAt(x, row), cornerAt(x + 1, row), cornerAt(x + 1, row + 1), cornerAt(x, row + 1)});
    }
    // The body goes first, so that the rim lies over its edge.
    canvas.triangles(pTriangles, {});
    for (const RimLine& line : pRim)
        canvas.stroke(line.ends, false, kRimWidth, {.color = line.color});
}

void LiquidSurface::layGrid(std::span<const Drop> drops) {
    Bounds box = Bounds::around(drops.front().position);
    for (const Drop& drop : drops)
        box = box.united(Bounds::around(drop.position));
    // In whole cells, so that the grid does not shift, and the rim shimmer, as the box changes.
    constexpr int kMargin = kSpread + kGlossCells;
    pOrigin = Vec2{std::floor(box.xMin / pCell) - kMargin, std::floor(box.yMin / pCell) - kMargin} * pCell;
    // The margin leaves room for the nodes that the outermost drops wet and for the rows read for
    // the gloss. `wet` does not check its indices, so it depends on this.
    pColumns = static_cast<int>(box.width() / pCell) + 2 * kMargin + 2;
    pRows = static_cast<int>(box.height() / pCell) + 2 * kMargin + 2;
    pSamples.assign(static_cast<std::size_t>(pColumns) * pRows, {});
}

void LiquidSurface::wet(const Drop& drop) {
    const Vec2 center = (drop.position - pOrigin) / pCell;
    // Six nodes each way cover the whole disc: a centre at 7.4 reaches from 4.4 to 10.4, which is
    // columns 5 to 10. The cast rounds down, as the margin keeps the centre positive.
    const int left = static_cast<int>(center.x) - kSpread + 1, top = static_cast<int>(center.y) - kSpread + 1;
    for (int row = top; row < top + 2 * kSpread; ++row) {
        for (int column = left; column < left + 2 * kSpread; ++column) {
            const Vec2 away = Vec2{column, row} - center;
            const double share = std::max(0.0, 1 - dot(away, away) / (kSpread * kSpread));
            const double weight = share * share * share;
            Sample& sample = pSamples[row * pColumns + column];
            sample.wetness += static_cast<float>(weight);
            sample.r += static_cast<float>(weight * drop.color.r);
            sample.g += static_cast<float>(weight * drop.color.g);
            sample.b += static_cast<float>(weight * drop.color.b);
        }
    }
}

LiquidSurface::Corner LiquidSurface::cornerAt(int column, int row) const {
    const Sample& sample = pSamples[row * pColumns + column];
    // For a wet node this gives the weighted mean of the drops' colours. The floor spares a node
    // that no drop reached a division by zero.
    const double share = 1 / std::max(sample.wetness, kRimLevel);
    const Color color{sample.r * share, sample.g * share, sample.b * share};
    // Light falls from above: the drier it is up there, the brighter.
    const double above = pSamples[(row - kGlossCells) * pColumns + column].wetness;
    // With nothing above, the colour goes halfway to white; at a wetness of 0.375 above, a quarter
    // of the way; from 0.75 on, not at all.
    const Color lit = lerp(color, kWhite, kGloss * std::max(0.0, 1 - above / (1.5 * kRimLevel)));
    return {{pOrigin + Vec2{column, row} * pCell, {}, lit}, color, sample.wetness};
}

void LiquidSurface::cutCell(const std::array<Corner, 4>& corners) {
    const auto isWet = [&](int i) { return corners[i % 4].wetness >= kRimLevel; };
    const auto rimAfter = [&](int i) {
        const Corner &a = corners[i % 4], &b = corners[(i + 1) % 4];
        // Called only between a wet and a dry corner, so the divisor is never zero. From 0.8 to
        // 0.2 the rim crosses midway.
        return lerp(a.vertex.position, b.vertex.position, (kRimLevel - a.wetness) / (b.wetness - a.wetness));
    };

    pPatch.clear();
    for (int i = 0; i < 4; ++i) {
        if (!isWet(i))
            continue;
        pPatch.push_back(corners[i].vertex);
        if (isWet(i + 1))
            continue;
        // The cell's border leaves the liquid here: the rim runs across to where it comes back in.
        int lastDry = i + 1;
        // This ends at corner `i` at the latest, since that one is wet. With only corner 0 wet,
        // `lastDry` goes from 1 to 3, and the rim joins the two sides that meet at corner 0. Two
        // wet corners that face each other give two rim lines and one patch of six points.
        while (!isWet(lastDry + 1))
            ++lastDry;
        pRim.push_back({{rimAfter(i), rimAfter(lastDry)}, corners[i].unlit * kRimShade});
        pPatch.push_back({pRim.back().ends[0], {}, corners[i].vertex.color});
        pPatch.push_back({pRim.back().ends[1], {}, corners[(lastDry + 1) % 4].vertex.color});
    }
    // A fan from the first point will do, because the patch's points lie in order around a square
    // and so form a convex shape.
    for (std::size_t i = 2; i < pPatch.size(); ++i)
        for (std::size_t corner : {std::size_t{0}, i - 1, i})
            pTriangles.push_back(pPatch[corner]);
}

} // namespace daybook
