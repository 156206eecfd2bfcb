// The hint of a tablet being tilted.
#pragma once

#include "core/libs/instructions/hint.hpp"

namespace daybook {

class Image;

enum class TiltAnimation {
    /// Swings like a steering wheel.
    Rotation,
    /// Leans away, nearer, left and right.
    Perspective,
};

struct AccelerometerHintOptions {
    TiltAnimation animationtype = TiltAnimation::Perspective;
    /// The centre of the content when absent.
    std::optional<Vec2> position;
};

class AccelerometerHint : public Hint {
public:
    AccelerometerHint(Engine& engine, const AccelerometerHintOptions& options);

    void startAnimation() override;
    void hide() override { to({.alpha = 0, .time = kHideTime}); }

private:
    void swing(double angle, Duration time, Easing curve);
    void lean(size_t step);

    TiltAnimation pAnimationType;
    Ref<Image> pTablet;
};

inline Ref<AccelerometerHint> newAccelerometerHint(Group& parent, const AccelerometerHintOptions& options) {
    return parent.add<AccelerometerHint>(options);
}

} // namespace daybook
