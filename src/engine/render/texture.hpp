// Pictures that can be drawn: image files, pixels made in code, and text.
#pragma once

#include "engine/math/vec2.hpp"
#include "engine/system/files.hpp"

#include <cstdint>
#include <memory>

namespace daybook {

/// Rows from the top; four bytes a pixel: red, green, blue and straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A bit a pixel, rows from the top: where a mask of the picture lets through what it covers.
struct Stencil {
    int width = 0;
    int height = 0;
    std::vector<bool> through;
};

class Texture {
public:
    virtual ~Texture() = default;

    /// Its natural size in content units: a pixel of an image file is one unit.
    virtual Size size() const = 0;
    /// The pixels, for hit tests and tracing. Throws when the file turns out to be damaged.
    virtual const Bitmap& bitmap() const = 0;
    /// The same pixels, but not kept: what is only drawn need not stay in memory twice.
    virtual Bitmap decode() const { return bitmap(); }
    /// Whether `decodeInto` may run on another thread while this one goes on.
    virtual bool isDecodedAnywhere() const { return false; }
    /// `decode`, but into a bitmap that the caller has made of the texture's size.
    virtual void decodeInto(Bitmap& bitmap) const { bitmap = decode(); }
    /// Where it is bright and opaque, as a mask's hit test asks. Kept, at a thirty-second of the pixels'
    /// size. Throws as `bitmap` does.
    const Stencil& stencil() const;

private:
    mutable std::optional<Stencil> pStencil;
};

/// A texture is shared by all who show it, and freed with the last of them.
using TexturePtr = std::shared_ptr<const Texture>;

enum class Align { Left, Center, Right };

struct TextStyle {
    std::string font;
    double fontSize = 14;
    /// Lines wrap inside it, and the text is this wide. Without it the text is as wide as its longest line.
    std::optional<double> width;
    Align align = Align::Left;
    /// Keeps this font even where the language asks for another.
    bool forceOriginalFont = false;
};

class Textures {
public:
    explicit Textures(const Files& files);
    ~Textures();

    /// Throws an error that names a file which is missing or is no image.
    TexturePtr load(const File& file);
    TexturePtr fromBitmap(Bitmap bitmap);
    /// White UTF-8 text, with `pixelsPerUnit` pixels to a content unit.
    TexturePtr text(const std::string& text, const TextStyle& style, double pixelsPerUnit);

private:
    struct State;
    std::unique_ptr<State> pState;
};

} // namespace daybook
