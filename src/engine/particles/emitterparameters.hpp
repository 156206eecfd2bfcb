// What a particle file says about an effect. Lengths are content units, times seconds, and angles degrees
// clockwise from the x axis: -90 is up.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/vec2.hpp"
#include "engine/system/files.hpp"

namespace daybook {

/// Each particle draws its own value, up to `variance` to either side of `mean`.
template <class T>
struct Varied {
    T mean{};
    T variance{};
};

struct EmitterParameters {
    enum class Motion { Gravity, Radial };

    /// Numbers that take the place of a file's members, by the members' names.
    using Overrides = std::vector<std::pair<std::string, double>>;

    /// Members that are absent count as 0, colours as opaque white and the duration as endless. Throws an
    /// error that names a file which is missing or damaged.
    static EmitterParameters load(const Files& files, const File& file, const Overrides& overrides = {});

    /// Gives the particles this red, green and blue from birth to death; their alpha stays.
    void setColor(Color color);

    std::string textureFileName;
    /// Particles add their light to what is behind them.
    bool additive = false;
    /// An emitter makes this many in one lifespan.
    int maxParticles = 0;
    /// Negative for no end.
    double duration = -1;
    Varied<double> lifespan;
    Varied<double> angle;
    Varied<double> startSize, finishSize;
    Varied<double> startRotation, finishRotation;
    Varied<Color> startColor{kWhite, kTransparent}, finishColor{kWhite, kTransparent};

    Motion motion = Motion::Gravity;

    // Motion::Gravity: thrown from the source.
    Vec2 sourceVariance;
    Vec2 gravity;
    Varied<double> speed;
    Varied<double> radialAcceleration, tangentialAcceleration;

    // Motion::Radial: circling the source.
    Varied<double> startRadius, finishRadius;
    Varied<double> rotatePerSecond;
};

} // namespace daybook
