// A looping gesture that shows the child what to do. There are five: tap, drag, circulardrag, cut and
// accelerometer. Each is its own display group, is made hidden and ends with its parent.
//
//     pInstructions = newDragHint(view(), {.from = sponge->position, .to = cat->position});
//     pInstructions->startAnimation();
//     ...
//     pInstructions.discard();
#pragma once

#include "engine/display/group.hpp"

namespace daybook {

/// A point of which either coordinate may be left out.
struct PartialPoint {
    PartialPoint() = default;
    PartialPoint(Vec2 point) : x(point.x), y(point.y) {}

    /// Fills in what is missing from `fallback`.
    Vec2 orElse(Vec2 fallback) const { return {x.value_or(fallback.x), y.value_or(fallback.y)}; }

    std::optional<double> x;
    std::optional<double> y;
};

class Hint : public Group {
public:
    static constexpr Duration kHideTime = 500ms;

    /// Shows it and starts its loop.
    virtual void startAnimation() = 0;
    virtual void hide() = 0;
    void destroy() { remove(); }

protected:
    /// Without a place it stands at the centre of the content.
    Hint(Engine& engine, const char* kind, std::optional<Vec2> at);

    static std::string resource(std::string_view file);
};

/// A hand that fades in, makes its move, and goes back to make it again.
class SweepHint : public Hint {
public:
    static constexpr Duration kDefaultDuration = 500ms;

    void startAnimation() override { startAnimation(0ms); }
    /// Only the first move is delayed.
    void startAnimation(Duration delay);
    void hide() override;

protected:
    SweepHint(Engine& engine, const char* kind, std::optional<Vec2> at, Duration duration, Size handSize);

    // Each is handed a tween with its timing set, to give it a target and start it.
    virtual void moveOut(Tween move) = 0;
    virtual void moveBack(Tween move) = 0;

    /// Anchored at its fingertip.
    Ref<DisplayObject> pFinger;
    bool pBackVisible = false;

private:
    void stop();
    void goOut(Duration delay);
    void goBack();

    Duration pDuration;
};

} // namespace daybook
