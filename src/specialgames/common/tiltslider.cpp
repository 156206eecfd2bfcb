/*
 * Adds a disc that drags along a track and reports each move as its offset from the rest point;
 * its closures keep copies, so the caller's struct may be temporary.
 */
#include "specialgames/common/tiltslider.hpp"

#include "engine/display/shapes.hpp"
#include "engine/input/drag.hpp"

namespace daybook {

Ref<Circle> addTiltSlider(Group& parent, TiltSlider slider) {
    auto knob = parent.addAt<Circle>(slider.rest, slider.radius, slider.color);
    knob->name = kTiltKnobName;
    makeDraggable(
        *knob, {.when = slider.when,
                .limit = [track = slider.track](Vec2 wanted) { return track.clamp(wanted); },
                .onMove = [&knob = *knob, slider](double) { slider.onMove(knob.position - slider.rest); }});
    return knob;
}

} // namespace daybook
