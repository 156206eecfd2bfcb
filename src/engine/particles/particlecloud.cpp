/*
 * Simulates the particles of one layer. start resets the clock, and each advance moves the living,
 * removes the dead and lets emit add the births that fell due within the step. A newborn is drawn
 * from the parameters by newParticle and then flown for the time since its birth. The caller
 * supplies the random source.
 */
#include "engine/particles/particlecloud.hpp"

#include "engine/base/random.hpp"

#include <algorithm>

namespace daybook {
namespace {

// Keeps the interval between births above 0, without which the loop in emit would not end. A
// lifespan of 0 with 100 particles gives 0.01 / 100 = 0.0001 seconds.
constexpr double kShortestLife = 0.01;

double draw(Random& random, Varied<double> value) {
    // A fixed value takes no number from the random source, so giving a parameter a variance
    // shifts all the draws after it.
    return value.variance == 0 ? value.mean : value.mean + value.variance * random.real(-1, 1);
}

Color draw(Random& random, const Varied<Color>& value) {
    const auto channel = [&](double Color::*of) {
        // A mean of 0.9 with a variance of 0.3 can reach 1.2, which is cut to 1.
        return std::clamp(draw(random, Varied<double>{value.mean.*of, value.variance.*of}), 0.0, 1.0);
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

} // namespace

void ParticleCloud::start() {
    if (pEmitting)
        return;
    // With no particles to make, emitting never begins; emit divides by this count.
    pEmitting = pParameters.maxParticles > 0;
    pElapsed = pNextBirth = 0;
}

void ParticleCloud::advance(double seconds, Random& random) {
    // The living fly before emit runs, since newborns are flown there and would otherwise move
    // twice. The first erase makes room under the limit in emit; the second takes newborns whose
    // drawn lifespan is already over.
    for (Particle& particle : pParticles)
        fly(particle, seconds);
    const auto isDead = [](const Particle& particle) { return particle.age >= particle.lifespan; };
    std::erase_if(pParticles, isDead);
    if (pEmitting)
        emit(seconds, random);
    std::erase_if(pParticles, isDead);
}

/// Each particle is born at its own moment within the frame, so a stream is even instead of a row of clumps.
void ParticleCloud::emit(double seconds, Random& random) {
    pElapsed += seconds;
    pEmitting = pParameters.duration < 0 || pElapsed < pParameters.duration;
    // In the last frame births stop at the duration and not at the frame's end: with a duration of
    // 1 and 1.02 elapsed, nothing is born from 1 on.
    const double until = pEmitting ? pElapsed : pParameters.duration;
    // Spreads maxParticles births over one mean lifespan: 100 particles that live 2 seconds come
    // 0.02 seconds apart.
    const double interval = std::max(pParameters.lifespan.mean, kShortestLife) / pParameters.maxParticles;
    // pNextBirth carries over between frames. At 0.02 apart, a first step of 0.05 has births at 0,
    // 0.02 and 0.04, and the next waits at 0.06. It moves on for skipped births too, so they are
    // not made up later.
    for (; pNextBirth < until; pNextBirth += interval) {
        // Room to spare: a birth that is skipped leaves a gap in a stream.
        if (std::ssize(pParticles) < 2 * pParameters.maxParticles) {
            pParticles.push_back(newParticle(random));
            fly(pParticles.back(), pElapsed - pNextBirth);
        }
    }
}

Particle ParticleCloud::newParticle(Random& random) const {
    const EmitterParameters& from = pParameters;
    // Drawn once and used twice: as the direction of the throw and as the starting angle of a
    // circling particle. The latter gets its real position from the fly that follows its birth.
    const double angle = draw(random, from.angle);
    return {
        .position = from.sourceVariance * Vec2{random.real(-1, 1), random.real(-1, 1)},
        .velocity = Vec2{draw(random, from.speed), 0}.rotated(angle),
        .lifespan = draw(random, from.lifespan),
        .angle = angle,
        .rotatePerSecond = draw(random, from.rotatePerSecond),
        .radialAcceleration = draw(random, from.radialAcceleration),
        .tangentialAcceleration = draw(random, from.tangentialAcceleration),
        .sizes = {std::max(0.0, draw(random, from.startSize)), std::max(0.0, draw(random, from.finishSize))},
        .rotations = {draw(random, from.startRotation), draw(random, from.finishRotation)},
        .radii = {draw(random, from.startRadius), draw(random, from.finishRadius)},
        .colors = {draw(random, from.startColor), draw(random, from.finishColor)},
    };
}

void ParticleCloud::fly(Particle& particle, double seconds) const {
    particle.age += seconds;
    if (pParameters.motion == EmitterParameters::Motion::Radial) {
        particle.angle += particle.rotatePerSecond * seconds;
        particle.position = Vec2{particle.radius(), 0}.rotated(particle.angle);
        return;
    }
    // Zero for a particle exactly on the source, which then feels gravity alone.
    const Vec2 outwards = particle.position.normalized();
    const Vec2 acceleration = pParameters.gravity + outwards * particle.radialAcceleration +
                              Vec2{-outwards.y, outwards.x} * particle.tangentialAcceleration;
    // Moves by the old velocity plus half the step's gain, which is exact for a constant
    // acceleration, so the velocity must change afterwards. Speed 10 and acceleration 20 over 0.1
    // seconds give (10 + 1) * 0.1 = 1.1, and then a speed of 12.
    particle.position += (particle.velocity + acceleration * (seconds / 2)) * seconds;
    particle.velocity += acceleration * seconds;
}

} // namespace daybook
