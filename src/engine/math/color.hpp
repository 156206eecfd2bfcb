// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
#pragma once

namespace daybook {

struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(unsigned rgb, double alpha = 1) {
        // The shift binds tighter than the mask, so each byte is moved down first and then cut
        // out: 0xFF8000 gives r 1, g 128 / 255 or about 0.502, and b 0. Bits above the lowest 24
        // are dropped.
        return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

// An amount outside 0 to 1 carries on past the ends, since nothing clamps it. Straight channels
// mix one by one, so halfway from kWhite to kTransparent is a grey of 0.5 at alpha 0.5.
constexpr Color lerp(Color from, Color to, double amount) {
    const auto mix = [amount](double a, double b) { return a + (b - a) * amount; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

} // namespace daybook
