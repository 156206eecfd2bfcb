// One picture as the graphics card wants it: triangles in pixels, in runs that share all their state.
#pragma once

#include "engine/render/canvas.hpp"

namespace daybook {

/// From the cheapest to the dearest.
enum class Filter { Nearest, Linear, Mipmapped };

/// As many as are sampled at once. Those nested deeper cut to their bounds only.
inline constexpr std::size_t kMostMasks = 6;

struct DrawList {
    struct Point {
        float x, y;
        float u, v;
        /// Premultiplied.
        std::uint8_t red, green, blue, alpha;
    };

    struct Mask {
        /// 0 for a plain window.
        unsigned texture = 0;
        /// From pixels to the mask's unit square.
        Transform toUv;
    };

    /// The box of pixels and the masks that drawing is confined to.
    struct Clip {
        Bounds box;
        std::vector<Mask> masks;
    };

    /// What is done to an image besides tinting it.
    struct Effects {
        unsigned overlay = 0;
        Composite::Effect effect = Composite::Effect::Darken;
        double amount = 0;
        double brightness = 0;

        bool operator==(const Effects&) const = default;
    };

    struct Material {
        /// 0 for plain colour.
        unsigned texture = 0;
        Filter filter = Filter::Linear;
        /// Nothing for what is opaque: it is written without reading what lies below.
        std::optional<BlendMode> blend;
        Effects effects;
        /// An index into `clips`.
        std::size_t clip = 0;

        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        /// It takes that many points, after those of the batches before it.
        int count = 0;
    };

    std::vector<Point> points;
    std::vector<Batch> batches;
    std::vector<Clip> clips;
};

} // namespace daybook
