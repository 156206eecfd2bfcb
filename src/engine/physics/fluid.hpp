// The motion of a liquid as a crowd of drops that keep their distance, cling to each other and flow around
// obstacles. Lengths are content units; nothing here is drawn.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/polygon.hpp"

namespace daybook {

struct Drop {
    Vec2 position;
    Vec2 velocity;
    Color color;
    /// Tells it from the others, whose order changes as some go.
    int number = 0;
};

/// All within `radius` of a clockwise convex outline; a single corner makes it a disc.
struct Obstacle {
    Outline corners;
    double radius = 0;
};

class Fluid {
public:
    /// `colorMixing` is the share of their difference by which touching drops even out in a frame.
    Fluid(double dropRadius, double colorMixing);

    void add(const Drop& drop);
    std::span<const Drop> drops() const { return pDrops; }

    /// One frame. Drops that leave `region` are gone.
    void advance(Vec2 gravity, std::span<const Obstacle> obstacles, const Bounds& region);

private:
    struct Pair {
        int first;
        int second;
        Vec2 direction;
        /// 1 at the same place, 0 at the limit of their reach.
        double closeness;
    };
    struct Pressure {
        double far = 0;
        double near = 0;
    };

    void step(Vec2 gravity, std::span<const Obstacle> obstacles);
    void findPairs();
    void pair(int first, int second);
    void applyViscosity();
    void applyPressure();
    void move(std::span<const Obstacle> obstacles);
    void mixColors();

    double pRadius;
    double pReach;
    double pColorMixing;
    std::vector<Drop> pDrops;
    std::vector<Pair> pPairs;
};

} // namespace daybook
