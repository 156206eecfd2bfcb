// The births, flights and deaths of one emitter's particles, around a source at (0, 0). Nothing here is
// drawn.
#pragma once

#include "engine/particles/emitterparameters.hpp"

#include <span>
#include <vector>

namespace daybook {

class Random;

struct Particle {
    /// A quantity that changes evenly from birth to death.
    template <class T>
    struct Ramp {
        T start{};
        T finish{};
    };

    double size() const { return now(sizes); }
    double rotation() const { return now(rotations); }
    double radius() const { return now(radii); }
    Color color() const { return lerp(colors.start, colors.finish, age / lifespan); }

    Vec2 position;
    Vec2 velocity;
    double age = 0;
    double lifespan = 0;
    double angle = 0;
    double rotatePerSecond = 0;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    Ramp<double> sizes, rotations, radii;
    Ramp<Color> colors;

private:
    double now(Ramp<double> ramp) const { return ramp.start + (ramp.finish - ramp.start) * age / lifespan; }
};

class ParticleCloud {
public:
    explicit ParticleCloud(EmitterParameters parameters) : pParameters(std::move(parameters)) {}

    const EmitterParameters& parameters() const { return pParameters; }
    /// The oldest first.
    std::span<const Particle> particles() const { return pParticles; }
    bool isEmitting() const { return pEmitting; }

    /// Emits for the whole duration, unless it is emitting already.
    void start();
    /// The particles that are out live on.
    void stop() { pEmitting = false; }

    void advance(double seconds, Random& random);

private:
    void emit(double seconds, Random& random);
    Particle newParticle(Random& random) const;
    void fly(Particle& particle, double seconds) const;

    EmitterParameters pParameters;
    std::vector<Particle> pParticles;
    bool pEmitting = false;
    /// Seconds since the start, and the moment of the next birth.
    double pElapsed = 0;
    double pNextBirth = 0;
};

} // namespace daybook
