// Where there is no accelerometer, a plain disc that is dragged along an unseen track stands in for tilting
// the device.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"

namespace daybook {

inline constexpr const char* kTiltKnobName = "tiltslider";

/// The defaults are the slider of the design canvas, which rests in the middle of its track.
struct TiltSlider {
    Vec2 rest{600, 750};
    /// A level or an upright track.
    Bounds track{400, 750, 800, 750};
    double radius = 30;
    Color color = kBlack;
    /// While it says no, the knob stays put. May be left out.
    std::function<bool()> when;
    /// Given how far the knob is from `rest`, at every move.
    std::function<void(Vec2 shift)> onMove;
};

/// It is touched on the disc alone.
Ref<Circle> addTiltSlider(Group& parent, TiltSlider slider);

/// The y gravity that a shift of the default slider stands for: from -0.5 to 0.5.
constexpr double gravityOf(Vec2 shift) {
    return shift.x / 400;
}

} // namespace daybook
