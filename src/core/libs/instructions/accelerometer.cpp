/*
 * Animates the tablet in a loop in which the end of each tween starts the next. Rotation turns the
 * whole group to and fro, while Perspective shifts the corners of the picture through a table of
 * leans.
 */
#include "core/libs/instructions/accelerometer.hpp"

#include "engine/display/shapes.hpp"

namespace daybook {
namespace {

constexpr Size kTabletSize{244, 186};
constexpr double kSwingAngle = 30;
constexpr Duration kSwingTime = 1000ms;
constexpr Duration kLeanTime = 500ms;

// The offsets of the corners at each step: top-left, bottom-left, bottom-right, top-right.
constexpr Quad kFlat{};
// Each lean is followed by a return to flat, so the whole round of eight steps takes four seconds.
// In the first, both top corners move 30 inwards and 30 down, which makes the top edge 60 shorter.
constexpr Quad kLeans[] = {{{{30, 30}, {}, {}, {-30, 30}}},   kFlat, //
                           {{{-30, 0}, {}, {}, {30, 0}}},     kFlat, //
                           {{{30, 30}, {30, -30}, {}, {}}},   kFlat, //
                           {{{}, {}, {-30, -30}, {-30, 30}}}, kFlat};

} // namespace

AccelerometerHint::AccelerometerHint(Engine& engine, const AccelerometerHintOptions& options)
    : Hint(engine, "accelerometerhint", options.position), pAnimationType(options.animationtype),
      pTablet(add<Image>(resource("accelerometericon.png"), kTabletSize)) {
    // The base class made it transparent; it still stays out of sight, since visible is false
    // until the start.
    alpha = 1;
}

void AccelerometerHint::startAnimation() {
    // hide() only fades and leaves the loop running, so without this a restart would have two
    // loops at work.
    cancelTweens();
    alpha = 1;
    visible = true;
    // The first swing covers half the arc, 30 degrees from upright, so it gets half the time of
    // the later ones of 60.
    if (pAnimationType == TiltAnimation::Rotation)
        swing(kSwingAngle, kSwingTime / 2, easing::outQuad);
    else
        lean(0);
}

void AccelerometerHint::swing(double angle, Duration time, Easing curve) {
    to({.rotation = angle, .time = time, .easing = curve, .onComplete = [this, angle] {
            swing(-angle, kSwingTime, easing::inOutQuad);
        }});
}

void AccelerometerHint::lean(size_t step) {
    Tween tween{.time = kLeanTime, .easing = easing::outQuad};
    // After step 7 this goes back to 0.
    tween.onComplete = [this, step] { lean((step + 1) % std::size(kLeans)); };
    // All eight coordinates share one tween, so the corners move together and the next step is
    // started once.
    for (size_t corner = 0; corner < kFlat.size(); ++corner) {
        tween.values.push_back({&pTablet->cornerOffsets[corner].x, kLeans[step][corner].x});
        tween.values.push_back({&pTablet->cornerOffsets[corner].y, kLeans[step][corner].y});
    }
    to(std::move(tween));
}

} // namespace daybook
