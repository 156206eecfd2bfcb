// Pixels: rendering drawings, packing the results into atlases and encoding them.
#pragma once

#include "drawing.hpp"

#include <cstdint>

namespace daybook::bake {

struct Image {
    int width = 0;
    int height = 0;
    // Row by row, 0xAARRGGBB with the colours multiplied by the alpha.
    std::vector<uint32_t> pixels;

    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    // Lays `top` over this image. It must lie wholly inside.
    void draw(const Image& top, int x, int y);
};

struct Region {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Atlas {
    Image image;
    // Where each picture lies, in the order in which they were given.
    std::vector<Region> regions;
};

Image render(const Drawing& drawing);

// The box around all that the markup paints, strokes included; of no size when it paints nothing.
Box inkBounds(const std::string& markup);

// Opaque: white where the image is painted and black where it is clear.
Image toMask(Image image);

// Pictures are not turned or trimmed, and a clear gap keeps filtering from mixing neighbours.
Atlas pack(const std::vector<Image>& pictures);

std::string encodePng(const Image& image);

// What is clear comes out white.
std::string encodeJpeg(const Image& image);

} // namespace daybook::bake
