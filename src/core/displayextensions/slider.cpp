/*
 * Keeps a knob on a straight track and turns its distance from the start into a percentage.
 * Dragging sets the knob first and derives the value from it; `setValue` goes the other way. Both
 * pass through `showValue`, which holds the range and the rounding.
 */
#include "core/displayextensions/slider.hpp"

#include "core/commonresources.hpp"
#include "engine/display/shapes.hpp"
#include "engine/input/drag.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {
namespace {

constexpr double kOverhang = 30;
constexpr double kLabelY = -40;

} // namespace

Slider::Slider(Engine& engine, const SliderOptions& options) : AnchoredGroup(engine) {
    const bool isHorizontal = options.orientation == SliderOptions::Orientation::Horizontal;
    // Upwards is negative y, so a vertical slider grows towards the top.
    const Vec2 along = isHorizontal ? Vec2{1, 0} : Vec2{0, -1};
    // At least 1, because `report` divides by it.
    const double length = std::max(options.width, 1.0);
    pTrack = along * length;

    add<Line>(along * -kOverhang, pTrack + along * kOverhang, 6, Color::hex(0xed2138));
    pKnob = add<Image>(kBackButtonFile, Size{60, 60});
    if (options.text) {
        const TextStyle style{.fontSize = options.fontSize, .width = length - 50};
        addAt<Text>({-20, kLabelY}, *options.text, style, options.textColor)->anchor.x = 0;
    }
    if (isHorizontal) {
        const TextStyle style{.fontSize = 30, .width = 70, .align = Align::Right};
        pValueText = addAt<Text>({length + kOverhang, kLabelY}, "0", style, options.textColor);
        pValueText->anchor.x = 1;
    }

    // Drops the part of a drag that leads off the line, then stops at the ends: on a horizontal
    // track of 200, (250, 40) becomes (200, 0).
    const auto onTrack = [=](Vec2 wanted) { return along * std::clamp(dot(wanted, along), 0.0, length); };
    const auto report = [this, length, callback = options.callback](double) {
        showValue(pKnob->position.length() / length * 100);
        if (callback)
            callback(pValue);
    };
    makeDraggable(*pKnob, {.limit = onTrack, .onMove = report});
    pKnob->onTouch([] { return true; });
}

void Slider::setValue(double value) {
    showValue(value);
    // Placed by the rounded value, so that knob and number agree: 33.6 becomes 34, which is 68 on
    // a track of 200.
    pKnob->position = pTrack * (pValue / 100.0);
}

void Slider::showValue(double value) {
    pValue = static_cast<int>(std::lround(std::clamp(value, 0.0, 100.0)));
    if (pValueText)
        pValueText->setText(std::to_string(pValue));
}

Ref<Slider> newSlider(Group& parent, Vec2 at, const SliderOptions& options) {
    return parent.addAt<Slider>(at, options);
}

} // namespace daybook
