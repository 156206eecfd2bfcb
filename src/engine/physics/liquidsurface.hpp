// Draws drops as one body of liquid: a smooth rim, colours that run into each other, and light on its top.
// Each drop wets the nodes of a grid around it, and the cells are cut along the line of one level of wetness.
#pragma once

#include "engine/physics/fluid.hpp"
#include "engine/render/canvas.hpp"

namespace daybook {

class LiquidSurface {
public:
    /// A drop on its own shows as a bead of about `dropRadius`.
    explicit LiquidSurface(double dropRadius);

    void draw(Canvas& canvas, std::span<const Drop> drops);

private:
    struct Sample {
        float wetness = 0;
        /// The sum of the drops' colours, each weighted by the wetness that it gives.
        float r = 0, g = 0, b = 0;
    };
    struct Corner {
        Vertex vertex;
        Color unlit;
        double wetness;
    };
    struct RimLine {
        std::array<Vec2, 2> ends;
        Color color;
    };

    void layGrid(std::span<const Drop> drops);
    void wet(const Drop& drop);
    Corner cornerAt(int column, int row) const;
    void cutCell(const std::array<Corner, 4>& corners);

    double pCell;
    // These are kept only to spare each frame their allocation.
    Vec2 pOrigin;
    int pColumns = 0;
    int pRows = 0;
    std::vector<Sample> pSamples;
    std::vector<Vertex> pPatch;
    std::vector<Vertex> pTriangles;
    std::vector<RimLine> pRim;
};

} // namespace daybook
