#include "engine/physics/liquidsurface.hpp"

#include "engine/render/canvas.hpp"

#include <algorithm>

namespace daybook {
namespace {

/// Each drop wets a disc of this many cells around it; the liquid is where the wetness reaches `kRimLevel`.
constexpr int kSpread = 4;
constexpr double kCellsToARadius = 1.8;
constexpr double kRimLevel = 0.5;

constexpr double kRimWidth = 3;
constexpr Color kRimShade{0.68, 0.6, 0.66};
constexpr double kGloss = 0.5;

struct Sample {
    double wetness = 0;
    /// The sum of the drops' colours, each weighted by the wetness that it gives.
    double r = 0, g = 0, b = 0;
};

/// The wetness on a grid, which is cut along the rim level into triangles and rim lines.
class Surface {
public:
    Surface(std::span<const Drop> drops, double dropRadius) : pCell(dropRadius / kCellsToARadius) {
        Bounds box = Bounds::around(drops.front().position);
        for (const Drop& drop : drops)
            box = box.united(Bounds::around(drop.position));
        // Whole cells, so that the grid does not shift, and the rim shimmer, as the box changes.
        constexpr int kMargin = kSpread + 2;
        pOrigin =
            Vec2{static_cast<int>(box.xMin / pCell) - kMargin, static_cast<int>(box.yMin / pCell) - kMargin} *
            pCell;
        pColumns = static_cast<int>(box.width() / pCell) + 2 * kMargin + 2;
        pRows = static_cast<int>(box.height() / pCell) + 2 * kMargin + 2;
        pSamples.resize(static_cast<std::size_t>(pColumns) * pRows);
        for (const Drop& drop : drops)
            wet(drop);
    }

    void draw(Canvas& canvas) {
        for (int row = 0; row + 1 < pRows; ++row)
            for (int column = 0; column + 1 < pColumns; ++column)
                cutCell(column, row);
        canvas.triangles(pTriangles, {});
        for (const RimLine& line : pRim)
            canvas.stroke(line.ends, false, kRimWidth, {.color = line.color});
    }

private:
    struct Node {
        int column;
        int row;
    };
    struct RimLine {
        std::array<Vec2, 2> ends;
        Color color;
    };

    Sample& at(Node node) { return pSamples[node.row * pColumns + node.column]; }
    bool isInside(Node node) { return at(node).wetness >= kRimLevel; }
    Vec2 placeOf(Node node) const { return pOrigin + Vec2{node.column, node.row} * pCell; }

    void wet(const Drop& drop) {
        const Vec2 center = (drop.position - pOrigin) / pCell;
        const Node nearest{static_cast<int>(center.x), static_cast<int>(center.y)};
        for (int row = nearest.row - kSpread + 1; row <= nearest.row + kSpread; ++row) {
            for (int column = nearest.column - kSpread + 1; column <= nearest.column + kSpread; ++column) {
                const Vec2 away = Vec2{column, row} - center;
                const double share = std::max(0.0, 1 - dot(away, away) / (kSpread * kSpread));
                const double weight = share * share * share;
                Sample& sample = at({column, row});
                sample = {sample.wetness + weight, sample.r + drop.color.r * weight,
                          sample.g + drop.color.g * weight, sample.b + drop.color.b * weight};
            }
        }
    }

    Color colorAt(Node node) {
        const Sample& sample = at(node);
        return {sample.r / sample.wetness, sample.g / sample.wetness, sample.b / sample.wetness};
    }

    /// Light falls from above: the drier it is up there, the brighter.
    Color litColorAt(Node node) {
        const double above = at({node.column, std::max(0, node.row - 3)}).wetness;
        return lerp(colorAt(node), kWhite, kGloss * std::clamp(1 - above / (1.5 * kRimLevel), 0.0, 1.0));
    }

    Vec2 rimBetween(Node a, Node b) {
        return lerp(placeOf(a), placeOf(b), (kRimLevel - at(a).wetness) / (at(b).wetness - at(a).wetness));
    }

    void cutCell(int column, int row) {
        const Node corners[] = {{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}};
        if (std::none_of(std::begin(corners), std::end(corners),
                         [this](Node node) { return isInside(node); }))
            return;
        pPatch.clear();
        for (int i = 0; i < 4; ++i) {
            const Node here = corners[i], next = corners[(i + 1) % 4];
            if (isInside(here))
                pPatch.push_back({placeOf(here), {}, litColorAt(here)});
            if (isInside(here) != isInside(next))
                pPatch.push_back({rimBetween(here, next), {}, litColorAt(isInside(here) ? here : next)});
            if (isInside(here) && !isInside(next))
                addRimLine(corners, i);
        }
        for (std::size_t i = 2; i < pPatch.size(); ++i)
            pTriangles.insert(pTriangles.end(), {pPatch[0], pPatch[i - 1], pPatch[i]});
    }

    /// From where the cell's border leaves the liquid, after the corner `last`, to where it comes back in.
    void addRimLine(const Node (&corners)[4], int last) {
        int dry = last + 1;
        while (!isInside(corners[(dry + 1) % 4]))
            ++dry;
        pRim.push_back({{rimBetween(corners[last], corners[(last + 1) % 4]),
                         rimBetween(corners[dry % 4], corners[(dry + 1) % 4])},
                        colorAt(corners[last]) * kRimShade});
    }

    double pCell;
    Vec2 pOrigin;
    int pColumns = 0;
    int pRows = 0;
    std::vector<Sample> pSamples;
    std::vector<Vertex> pPatch;
    std::vector<Vertex> pTriangles;
    std::vector<RimLine> pRim;
};

} // namespace

void drawLiquidSurface(Canvas& canvas, std::span<const Drop> drops, double dropRadius) {
    if (!drops.empty())
        Surface(drops, dropRadius).draw(canvas);
}

} // namespace daybook
