/*
 * Plays emitters built from JSON particle descriptions on a bare engine and measures their clouds
 * after fixed stretches of simulated time. The fixture writes a small stream description into a
 * sandbox folder that is searched along with the real resources, so a test can use the handmade
 * emitter or the game's own stars. Tests move time with engine.advance, which makes particle ages,
 * positions and counts predictable.
 */
#include "core/libs/particledesigner.hpp"

#include "engine/bareengine.hpp"
#include "engine/system/program.hpp"
#include "support/sandbox.hpp"

namespace daybook {
namespace {

class ParticleDesigner : protected Sandbox, public BareEngine {
protected:
    ParticleDesigner() : BareEngine({.directories = {.resources = {root + "/data", findResources()}}}) {
        put("data/stream.json", R"({"textureFileName": "particles/droplet.png", "maxParticles": 30,
                                    "particleLifespan": 1, "speed": 100, "angle": 0, "finishColorAlpha": 0.25})");
    }

    static std::size_t particleCount(const Emitter& emitter) {
        std::size_t count = 0;
        for (const ParticleCloud& cloud : emitter.clouds())
            count += cloud.particles().size();
        return count;
    }
};

TEST_F(ParticleDesigner, StarsBurstInFiveColoursDieOutAndCanBurstAgain) {
    const auto stars = newEmitter(stage, {}, kStarsFile, {.overrides = {{"startColorRed", 0}}});
    engine.advance(300ms);
    ASSERT_EQ(stars->clouds().size(), 5U);
    // The override sets startColorRed to 0, yet red is 0.64 here: the cloud's own colour wins over
    // it.
    EXPECT_EQ(stars->clouds()[0].particles().front().color(), (Color{0.64, 0.35, 0.61}));
    EXPECT_EQ(stars->clouds()[4].particles().back().color(), (Color{0.89, 0.12, 0.11}));
    const std::size_t count = particleCount(*stars);

    engine.advance(2s);
    EXPECT_EQ(particleCount(*stars), 0U);
    stars->start();
    engine.advance(300ms);
    EXPECT_EQ(particleCount(*stars), count);
}

TEST_F(ParticleDesigner, AGameGivesItsOwnFolderColourAndMembers) {
    const auto stream =
        newEmitter(stage, {}, "stream.json",
                   {.color = Color{1, 0, 0}, .textureFolder = "resource/", .overrides = {{"angle", 90}}});
    engine.advance(500ms);
    const Particle& first = stream->clouds()[0].particles().front();
    // With angle overridden to 90 and speed 100, the front particle has gone 100 * 0.5 = 50 units
    // along y after 500 ms.
    EXPECT_NEAR(distance(first.position, {0, 50}), 0, 1e-6);
    // Red comes from the color option, while the alpha of 0.25 is still the file's
    // finishColorAlpha.
    EXPECT_EQ(first.colors.finish, (Color{1, 0, 0, 0.25}));
}

TEST_F(ParticleDesigner, APauseHoldsParticlesAndAStopLetsThemLiveOut) {
    const auto stream = newEmitter(stage, {}, "stream.json", {.textureFolder = "resource/"});
    engine.advance(500ms);
    const std::size_t count = particleCount(*stream);
    stream->pause();
    // Three seconds exceed the one-second lifespan, so the count below would drop if paused
    // particles still aged. After the 300 ms that follow, the oldest is about 0.8 s old and still
    // alive.
    engine.advance(3s);
    stream->start();
    stream->stop();
    engine.advance(300ms);
    EXPECT_EQ(particleCount(*stream), count);
    engine.advance(1s);
    EXPECT_EQ(particleCount(*stream), 0U);
}

TEST_F(ParticleDesigner, AMissingOrDamagedFileIsNamed) {
    put("data/torn.json", R"({"textureFileName": )");
    put("data/list.json", "[]");
    put("data/wordy.json", R"({"textureFileName": "star.png", "speed": "fast"})");
    for (const char* file : {"absent.json", "torn.json", "list.json", "wordy.json"})
        EXPECT_THAT([&] { newEmitter(stage, {}, file); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(file)));
}

} // namespace
} // namespace daybook
