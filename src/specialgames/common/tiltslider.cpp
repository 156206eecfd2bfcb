#include "specialgames/common/tiltslider.hpp"

#include "core/look.hpp"
#include "engine/display/shapes.hpp"
#include "engine/input/drag.hpp"

namespace daybook {
namespace {

constexpr double kTrackThickness = 22;
constexpr Size kGrip{90, 90};

void addTrack(Group& slider, const Bounds& track) {
    const Size size{track.width() + kTrackThickness, track.height() + kTrackThickness};
    auto groove = slider.addAt<Rect>(track.center(), size, kCream.withAlpha(0.85));
    groove->cornerRadius = kTrackThickness / 2;
    groove->stroke = {4, kInk};
}

/// Its two arrowheads show which way it slides.
Ref<Group> addKnob(Group& parent, const TiltSlider& slider) {
    auto knob = parent.addAt<Group>(slider.rest);
    knob->add<TouchArea>(kGrip);
    auto disc = knob->add<Circle>(slider.radius, slider.color);
    disc->name = kTiltKnobName;
    disc->stroke = {5, kCream};
    const double unit = slider.radius / 3;
    for (const double side : {-unit, unit})
        knob->addAt<Polygon>({1.4 * side, 0}, std::vector<Vec2>{{0, -unit}, {1.2 * side, 0}, {0, unit}},
                             kCream);
    knob->rotation = slider.track.height() > slider.track.width() ? 90 : 0;
    return knob;
}

} // namespace

Ref<Group> addTiltSlider(Group& parent, TiltSlider slider) {
    auto group = parent.add<Group>();
    addTrack(*group, slider.track);
    const auto knob = addKnob(*group, slider);
    makeDraggable(*knob, {.when = slider.when,
                          .limit = [track = slider.track](Vec2 wanted) { return track.clamp(wanted); },
                          .onMove = [knob, slider](double) { slider.onMove(knob->position - slider.rest); }});
    return group;
}

} // namespace daybook
