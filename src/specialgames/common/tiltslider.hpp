// Where there is no accelerometer, a knob that is dragged along a track stands in for tilting the device.
#pragma once

#include "engine/display/group.hpp"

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

/// Gives the group of track and knob.
Ref<Group> addTiltSlider(Group& parent, TiltSlider slider);

/// The y gravity that a shift of the default slider stands for: from -0.5 to 0.5.
constexpr double gravityOf(Vec2 shift) {
    return shift.x / 400;
}

} // namespace daybook
