/*
 * Draws a pedal as two stacked pictures and answers a press by resetting the glow and the squeeze,
 * then tweening both back to rest.
 */
#include "specialgames/bikerace/pedalbutton.hpp"

#include "engine/display/shapes.hpp"
#include "specialgames/bikerace/names.hpp"

namespace daybook::bikerace {
namespace {

constexpr Size kSize{140, 189};
constexpr double kPressedScale = 0.9;
constexpr Duration kGlowTime = 300ms;

} // namespace

PedalButton::PedalButton(Engine& engine, int id)
    : Group(engine), pId(id), pNormal(add<Image>(kFolder.image("button.png"), kSize)),
      pHilighted(add<Image>(kFolder.image("buttonhi.png"), kSize)) {
    pHilighted->alpha = 0;
    scale.x = facing();
}

void PedalButton::flash(Duration springTime) {
    // A press may come while the last one still springs back; its tweens would otherwise overwrite
    // the values set below.
    cancelTweens();
    pHilighted->cancelTweens();
    scale = Vec2{facing(), 1} * kPressedScale;
    pHilighted->alpha = 1;
    pHilighted->to({.alpha = 0, .time = kGlowTime});
    to({.xScale = facing(), .yScale = 1, .time = springTime, .easing = easing::outElastic});
}

} // namespace daybook::bikerace
