// A gradual change of a display object, named by its targets:
//
//     ball->to({.position = home, .time = 300ms, .easing = easing::outQuad, .onComplete = [this] { rest();
//     }});
#pragma once

#include "engine/base/duration.hpp"
#include "engine/math/vec2.hpp"
#include "engine/time/easing.hpp"

#include <functional>
#include <string>
#include <vector>

namespace daybook {

/// Designated initialisers must keep the order of these members.
struct Tween {
    struct Value {
        double* number; ///< a member of the tweened object, or of the tween's owner
        double to;
    };

    std::optional<Vec2> position;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale; ///< both axes
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    /// Any other numbers: `{{&food->fill.composite.amount, 1}}`.
    std::vector<Value> values;

    Duration time = 500ms;
    /// The start values are taken when the delay is over.
    Duration delay = 0ms;
    Easing easing = easing::linear;
    /// Each pass begins at the start values again. May be `kForever`.
    int iterations = 1;
    std::string tag;

    std::function<void()> onStart;
    /// Runs after the last pass, and never for a tween that was cancelled.
    std::function<void()> onComplete;
};

} // namespace daybook
