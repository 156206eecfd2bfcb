// The curves of tweens. Each maps the share of the time gone, 0 to 1, to the share of the way.
#pragma once

namespace daybook {

using Easing = double (*)(double);

namespace easing {

double linear(double t);
double inQuad(double t);
double inQuint(double t);
double inBack(double t);
double inElastic(double t);
double inBounce(double t);
/// To the target by half time, and back to the start.
double thereAndBack(double t);

// The other curves of a family follow from its "in" curve.
template <Easing In>
double out(double t) {
    return 1 - In(1 - t);
}
template <Easing First, Easing Second>
double joined(double t) {
    return t < 0.5 ? First(2 * t) / 2 : (1 + Second(2 * t - 1)) / 2;
}
template <Easing In>
inline constexpr Easing inOut = joined<In, out<In>>;
template <Easing In>
inline constexpr Easing outIn = joined<out<In>, In>;

inline constexpr Easing outQuad = out<inQuad>;
inline constexpr Easing inOutQuad = inOut<inQuad>;
inline constexpr Easing outBack = out<inBack>;
inline constexpr Easing outElastic = out<inElastic>;
inline constexpr Easing outBounce = out<inBounce>;

} // namespace easing
} // namespace daybook
