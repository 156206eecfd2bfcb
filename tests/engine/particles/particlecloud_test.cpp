/*
 * Checks particle motion against positions worked out by hand. The cloud is advanced in frames of
 * 1/30 s, and parameters are given without spread so that chance does not affect the compared
 * values.
 */
#include "engine/particles/particlecloud.hpp"

#include "engine/base/random.hpp"

#include <gtest/gtest.h>

namespace daybook {
namespace {

ParticleCloud runFor(int frames, EmitterParameters parameters) {
    ParticleCloud cloud(std::move(parameters));
    Random random;
    cloud.start();
    for (int frame = 0; frame < frames; ++frame)
        cloud.advance(1.0 / 30, random);
    return cloud;
}

TEST(ParticleCloud, AStreamIsEvenAndHoldsItsNumber) {
    // A hundred particles living 1 s means one birth every 0.01 s, 3 units apart at speed 300.
    // That is 3.3 births a frame, so each must be placed by its own moment of birth. After 70
    // frames the first ones have died and been replaced.
    const auto cloud = runFor(70, {.maxParticles = 100, .lifespan = {1}, .angle = {-90}, .speed = {300}});
    const auto particles = cloud.particles();
    EXPECT_NEAR(particles.size(), 100, 1);
    for (std::size_t i = 1; i < 20; ++i)
        EXPECT_NEAR(particles[i].position.y - particles[i - 1].position.y, 3, 1e-6);
}

TEST(ParticleCloud, AParticleFallsAndChangesOverItsLife) {
    const auto cloud = runFor(30, {.maxParticles = 1,
                                   .lifespan = {2},
                                   .startSize = {10},
                                   .finishSize = {30},
                                   .finishColor = {kTransparent, kTransparent},
                                   .gravity = {0, 100},
                                   .speed = {40}});
    const Particle& particle = cloud.particles().front();
    // After 1 s the particle is at 40 x 1 across and 100 / 2 down. Adding up speeds frame by frame
    // would give about 51.7, well outside the tolerance.
    EXPECT_NEAR(distance(particle.position, {40, 50}), 0, 1e-6);
    // Half of the 2 s has passed, so size and opacity are midway: 20 between 10 and 30, and 0.5
    // between opaque and transparent.
    EXPECT_NEAR(particle.size(), 20, 1e-6);
    EXPECT_NEAR(particle.color().a, 0.5, 1e-6);
}

TEST(ParticleCloud, ARadialParticleSpiralsIn) {
    const auto cloud = runFor(30, {.maxParticles = 1,
                                   .lifespan = {2},
                                   .motion = EmitterParameters::Motion::Radial,
                                   .startRadius = {100},
                                   .rotatePerSecond = {90}});
    // Halfway through its life the radius has shrunk from 100 to 50, and a quarter turn has
    // carried the particle from the x axis to the y axis.
    EXPECT_NEAR(distance(cloud.particles().front().position, {0, 50}), 0, 1e-6);
}

TEST(ParticleCloud, NonsenseMakesNoParticles) {
    EXPECT_TRUE(runFor(3, {.maxParticles = 0, .lifespan = {1}}).particles().empty());
    // A lifespan of zero gives no usable birth rate, as 50 / 0 has no finite value, and must yield
    // an empty cloud.
    EXPECT_TRUE(runFor(3, {.maxParticles = 50, .lifespan = {0}}).particles().empty());
}

} // namespace
} // namespace daybook
