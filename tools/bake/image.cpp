/*
 * Renders drawings to pixels with librsvg and cairo, measures and packs the results, and encodes
 * them as PNG or JPEG. An Image holds one 32-bit value per pixel, with alpha in the top byte and
 * the colours already multiplied by it, as cairo stores them; blending and both encoders count on
 * that. inkBounds renders its markup up to twice, while pack works on images that are already
 * rendered.
 */
#include "image.hpp"

#include "engine/render/pngrows.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace daybook::bake {
namespace {

// The largest texture that every tablet takes.
constexpr int kLargestSide = 4096;
constexpr int kAtlasGap = 2;

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

// Null means success. The message is copied into the exception before the error that owns it is
// freed.
void check(GError* error) {
    if (!error)
        return;
    const Error failure("{}", error->message);
    g_error_free(error);
    throw failure;
}

Owned<RsvgHandle> load(const Drawing& drawing) {
    const std::string svg = drawing.svg();
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    check(error);
    return {handle, g_object_unref};
}

void checkSize(int width, int height) {
    if (std::max(width, height) > kLargestSide)
        throw Error("{} x {} pixels is more than {} a side", width, height, kLargestSide);
}

uint32_t alphaOf(uint32_t pixel) {
    return pixel >> 24;
}

// The pixbuf uses the samples in place, so they are taken by value and live until the bytes are
// written.
std::string encode(std::vector<uint8_t> samples, const Image& image, bool hasAlpha, const char* format,
                   const char* option, const char* value) {
    const Owned<GdkPixbuf> pixbuf(
        gdk_pixbuf_new_from_data(samples.data(), GDK_COLORSPACE_RGB, hasAlpha, 8, image.width, image.height,
                                 image.width * (hasAlpha ? 4 : 3), nullptr, nullptr),
        g_object_unref);
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, format, &error, option, value, nullptr);
    check(error);
    std::string bytes(buffer, size);
    g_free(buffer);
    return bytes;
}

// Finds the box around all pixels that are not fully transparent, in the drawing's units. With a
// box from x -10, 20 wide, drawn 40 pixels wide, columns 4 to 13 give x -8 and width 5. One scale
// serves both axes, so box and image must have the same proportions.
Box paintedPart(const Drawing& drawing) {
    const Image image = render(drawing);
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (alphaOf(image.pixels[size_t(y) * image.width + x]) > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
    if (right == 0)
        return {};
    const double unit = drawing.box.width / image.width;
    return {drawing.box.x + left * unit, drawing.box.y + top * unit, (right - left) * unit,
            (bottom - top) * unit};
}

} // namespace

// Premultiplied colours cannot overflow a channel: white at alpha 128 over opaque white leaves 255
// * 127 / 255 = 127 of what is below, and 128 + 127 = 255. Nothing is clipped, so the caller must
// keep the top image inside this one.
void Image::draw(const Image& top, int x, int y) {
    for (int row = 0; row < top.height; ++row)
        for (int column = 0; column < top.width; ++column) {
            const uint32_t above = top.pixels[size_t(row) * top.width + column];
            uint32_t& below = pixels[size_t(y + row) * width + x + column];
            uint32_t showing = 0;
            for (const int shift : {0, 8, 16, 24})
                showing |= (below >> shift & 0xff) * (255 - alphaOf(above)) / 255 << shift;
            below = above + showing;
        }
}

Image render(const Drawing& drawing) {
    checkSize(drawing.width, drawing.height);
    const auto handle = load(drawing);
    Image image(drawing.width, drawing.height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(image.width), double(image.height)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
    // Both are released before the error is checked, so that a throw leaks neither.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    check(error);
    return image;
}

Box inkBounds(const std::string& markup) {
    // The renderer's own measure goes wrong under transforms, so the pixels are asked: roughly, then closely.
    constexpr double kReach = kLargestSide / 2 - 32, kRoughStep = 8;
    // The rough pass covers -2016 to 2016 in 504 pixels a side; ink beyond that goes unseen. The
    // close pass adds one rough pixel all round and takes at most 4032 + 16 = 4048 pixels, within
    // kLargestSide.
    const Box rough = paintedPart(framed(markup, {-kReach, -kReach, 2 * kReach, 2 * kReach}, 1 / kRoughStep));
    if (rough.width == 0)
        return rough;
    return paintedPart(framed(markup, {rough.x - kRoughStep, rough.y - kRoughStep,
                                       rough.width + 2 * kRoughStep, rough.height + 2 * kRoughStep}));
}

// An alpha of 0x80 becomes the opaque grey 0xff808080.
Image toMask(Image image) {
    for (uint32_t& pixel : image.pixels)
        pixel = 0xff000000 | alphaOf(pixel) * 0x010101;
    return image;
}

// Four pictures of 100 by 100 give an area of 41616 and a row length of 244. Two fit in a row, so
// the atlas is 206 by 206. The regions keep the order of the pictures, whatever order these are
// placed in.
Atlas pack(const std::vector<Image>& pictures) {
    double area = 0;
    int rowLength = 0;
    for (const Image& picture : pictures) {
        area += (picture.width + kAtlasGap) * (picture.height + kAtlasGap);
        rowLength = std::max(rowLength, picture.width + 2 * kAtlasGap);
    }
    // Never shorter than the widest picture with its gaps, so the first picture of a shelf always
    // fits.
    rowLength = std::max(rowLength, std::min(kLargestSide, int(1.2 * std::sqrt(area))));

    // Shelves, filled with the tallest pictures first.
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal heights keep their order, so the same pictures always give the same layout.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pictures[a].height > pictures[b].height; });
    std::vector<Region> regions(pictures.size());
    int x = kAtlasGap, y = kAtlasGap, width = kAtlasGap, height = kAtlasGap;
    for (const size_t index : order) {
        const Image& picture = pictures[index];
        if (x + picture.width + kAtlasGap > rowLength) {
            x = kAtlasGap;
            y = height;
        }
        regions[index] = {x, y, picture.width, picture.height};
        x += picture.width + kAtlasGap;
        width = std::max(width, x);
        height = std::max(height, y + picture.height + kAtlasGap);
    }

    // Only the row length has a cap above, so the height can be judged only once all pictures are
    // placed.
    checkSize(width, height);
    Image image(width, height);
    for (const size_t index : order)
        image.draw(pictures[index], regions[index].x, regions[index].y);
    return {std::move(image), std::move(regions)};
}

/// The app reads the pictures back in half the time or less than with filters, and that is most of the time
/// it takes to enter a scene.
std::string encodePng(const Image& image) {
    std::vector<uint8_t> samples;
    samples.reserve(image.pixels.size() * 4);
    // Undoes the premultiplication, with rounding: 64 at alpha 128 becomes (64 * 255 + 64) / 128 =
    // 128. Clear pixels are written as 0, which also avoids a division by zero.
    for (const uint32_t pixel : image.pixels) {
        const uint32_t alpha = alphaOf(pixel);
        for (const int shift : {16, 8, 0})
            samples.push_back(alpha == 0 ? 0 : ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha);
        samples.push_back(alpha);
    }
    constexpr int kLevel = 6;
    auto bytes = unfilteredPng(samples.data(), image.width, image.height, kLevel);
    if (!bytes)
        throw Error("A picture of {} x {} pixels cannot be encoded", image.width, image.height);
    return std::move(*bytes);
}

// Lays the picture on white, since JPEG has no alpha: 64 at alpha 128 becomes 64 + 255 - 128 =
// 191.
std::string encodeJpeg(const Image& image) {
    std::vector<uint8_t> samples;
    samples.reserve(image.pixels.size() * 3);
    for (const uint32_t pixel : image.pixels)
        for (const int shift : {16, 8, 0})
            samples.push_back((pixel >> shift & 0xff) + 255 - alphaOf(pixel));
    return encode(std::move(samples), image, false, "jpeg", "quality", "92");
}

} // namespace daybook::bake
