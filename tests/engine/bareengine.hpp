// A fixture with an engine and no app, which fails on any recorded error that the test did not take.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"

#include <gmock/gmock.h>

#include <utility>

namespace daybook {

class BareEngine : public testing::Test {
protected:
    explicit BareEngine(EngineOptions options = {}) : engine(std::move(options)) {
        engine.log().silenced = true;
    }
    void TearDown() override { EXPECT_THAT(engine.log().takeErrors(), testing::IsEmpty()); }

    void touch(Touch::Phase phase, Vec2 at, int finger) {
        engine.input().reportTouch(phase, at, finger);
        engine.step();
    }
    void down(Vec2 at, int finger = 0) { touch(Touch::Phase::Began, at, finger); }
    void move(Vec2 at, int finger = 0) { touch(Touch::Phase::Moved, at, finger); }
    void up(Vec2 at, int finger = 0) { touch(Touch::Phase::Ended, at, finger); }
    void tap(Vec2 at) {
        down(at);
        up(at);
    }

    /// A callback that adds `entry` to `notes`.
    Callback note(std::string entry) {
        return [this, entry] { notes += notes.empty() ? entry : " " + entry; };
    }
    std::string takeNotes() { return std::exchange(notes, ""); }

    std::string notes;
    Engine engine;
    Group& stage = engine.stage();
};

} // namespace daybook
