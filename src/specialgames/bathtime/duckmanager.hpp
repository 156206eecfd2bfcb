// The rubber duck bobs, rocks and drifts on the water, and jumps when it is tapped.
#pragma once

#include "engine/audio/sound.hpp"
#include "engine/display/displayobject.hpp"

namespace daybook::bathtime {

class DuckManager : private Owner {
public:
    explicit DuckManager(DisplayObject& duck);

    /// It bobs about the height at which it stands now. Does nothing a second time.
    void start();
    void destroy() { end(); }

private:
    enum class State { Idle, Animating };

    /// A cosine that is followed frame by frame.
    struct Wave {
        double amplitude;
        double degreesPerFrame;
        double angle = 0;

        double next();
    };

    void onEnterFrame();
    void onTap();

    Ref<DisplayObject> pDisplayGroup;
    Sound pSound;
    State pState = State::Idle;
    Handle pEnterFrameCallback;
    double pRealY = 0;
    Wave pBobbing{.amplitude = 4, .degreesPerFrame = 5};
    Wave pRocking{.amplitude = 5, .degreesPerFrame = 3};
    /// Leftwards, in a frame.
    double pXSpeed = 0.2;
};

} // namespace daybook::bathtime
