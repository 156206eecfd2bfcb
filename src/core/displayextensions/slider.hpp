// A knob on a line that picks a whole number from 0 to 100.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/text.hpp"

namespace daybook {

struct SliderOptions {
    enum class Orientation { Horizontal, Vertical };

    double width = 100;
    Orientation orientation = Orientation::Horizontal;
    std::optional<std::string> text;
    double fontSize = 30;
    Color textColor = kWhite;
    /// Given the value at every move of the knob.
    std::function<void(int value)> callback;
};

class Slider : public AnchoredGroup {
public:
    Slider(Engine& engine, const SliderOptions& options);

    /// Does not call back.
    void setValue(double value);
    int getValue() const { return pValue; }

private:
    void showValue(double value);

    /// From the knob at 0 to the knob at 100.
    Vec2 pTrack;
    Ref<DisplayObject> pKnob;
    Ref<Text> pValueText;
    int pValue = 0;
};

Ref<Slider> newSlider(Group& parent, Vec2 at, const SliderOptions& options);

} // namespace daybook
