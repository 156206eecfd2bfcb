#include "engine/render/texture.hpp"

#include "engine/base/error.hpp"
#include "engine/render/font.hpp"
#include "engine/render/imagefile.hpp"
#include "engine/system/pictures.hpp"

#include <functional>
#include <map>
#include <tuple>

namespace daybook {
namespace {

constexpr std::string_view kDisplayFontName = "Open24DisplaySt";

/// Makes its pixels only when they are asked for, which in a run that draws nothing is hardly ever.
class LazyTexture : public Texture {
public:
    LazyTexture(Size size, std::function<Bitmap()> make) : pSize(size), pMake(std::move(make)) {}

    Size size() const override { return pSize; }
    Bitmap decode() const override { return pKept ? *pKept : pMake(); }
    const Bitmap& bitmap() const override {
        if (!pKept)
            pKept = pMake();
        return *pKept;
    }

private:
    Size pSize;
    std::function<Bitmap()> pMake;
    mutable std::optional<Bitmap> pKept;
};

class BitmapTexture : public Texture {
public:
    explicit BitmapTexture(Bitmap bitmap) : pBitmap(std::move(bitmap)) {}

    Size size() const override { return {pBitmap.width, pBitmap.height}; }
    const Bitmap& bitmap() const override { return pBitmap; }

private:
    Bitmap pBitmap;
};

/// An image file, decoded only when its pixels are asked for, unless the platform has decoded it already. Its
/// bytes are only read, so it can be decoded on any thread.
class FileTexture : public Texture {
public:
    FileTexture(File file, std::string encoded, Size size)
        : pFile(std::move(file)), pEncoded(std::move(encoded)), pSize(size) {}

    Size size() const override { return pSize; }
    Bitmap decode() const override {
        Bitmap bitmap = blankBitmap(pSize);
        decodeInto(bitmap);
        return bitmap;
    }
    const Bitmap& bitmap() const override {
        if (!pKept)
            pKept = decode();
        return *pKept;
    }
    bool isDecodedAnywhere() const override { return true; }
    void decodeInto(Bitmap& bitmap) const override {
        if (pKept)
            bitmap.pixels = pKept->pixels;
        else if (!takeDecodedPicture(pFile, bitmap) && !decodeImage(pEncoded, bitmap))
            throw Error("Image is damaged: {}", pFile.name);
    }

private:
    File pFile;
    std::string pEncoded;
    Size pSize;
    mutable std::optional<Bitmap> pKept;
};

TexturePtr readTexture(const Files& files, const File& file) {
    auto bytes = files.read(file);
    if (!bytes)
        throw Error("Image not found: {}", file.name);
    const auto size = imageSize(*bytes);
    if (!size)
        throw Error("Image is damaged: {}", file.name);
    bytes->shrink_to_fit();
    return std::make_shared<FileTexture>(file, std::move(*bytes), *size);
}

/// All that the pixels of a text depend on.
struct TextKey {
    std::string file;
    std::string text;
    double fontSize;
    std::optional<double> width;
    Align align;
    double pixelsPerUnit;

    bool operator<(const TextKey& other) const {
        return std::tie(file, text, fontSize, width, align, pixelsPerUnit) <
               std::tie(other.file, other.text, other.fontSize, other.width, other.align,
                        other.pixelsPerUnit);
    }
};

/// Lets go of the names of what is gone, once there are as many again as at the last sweep. Each name also
/// holds the block its texture was made in, amid the memory of the scene that made it, and so would keep a
/// page of that scene for as long as the app runs.
template <class Shelf>
void sweep(Shelf& shelf, std::size_t& sizeBeforeSweep) {
    if (shelf.size() < sizeBeforeSweep)
        return;
    std::erase_if(shelf, [](const auto& entry) { return entry.second.expired(); });
    sizeBeforeSweep = std::max<std::size_t>(2 * shelf.size(), 64);
}

} // namespace

const Stencil& Texture::stencil() const {
    if (!pStencil) {
        const Bitmap bitmap = decode();
        Stencil stencil{bitmap.width, bitmap.height, std::vector<bool>(bitmap.pixels.size() / 4)};
        for (std::size_t i = 0; i < stencil.through.size(); ++i)
            stencil.through[i] = bitmap.pixels[4 * i] * bitmap.pixels[4 * i + 3] > 255 * 255 / 2;
        pStencil = std::move(stencil);
    }
    return *pStencil;
}

struct Textures::State {
    const Files& files;
    std::map<std::string, std::weak_ptr<const Texture>> resources;
    std::map<std::string, std::shared_ptr<const Font>> fonts;
    /// An outline is eight copies of its text, and the card need hold it only once.
    std::map<TextKey, std::weak_ptr<const Texture>> texts;
    std::size_t resourcesBeforeSweep = 0;
    std::size_t textsBeforeSweep = 0;
};

Textures::Textures(const Files& files) : pState(std::make_unique<State>(State{files})) {}

Textures::~Textures() = default;

TexturePtr Textures::load(const File& file) {
    // Files that the app writes may have changed since they were last loaded.
    if (file.directory != Directory::Resource)
        return readTexture(pState->files, file);

    sweep(pState->resources, pState->resourcesBeforeSweep);
    auto& shared = pState->resources[file.name];
    TexturePtr texture = shared.lock();
    if (!texture)
        shared = texture = readTexture(pState->files, file);
    return texture;
}

TexturePtr Textures::fromBitmap(Bitmap bitmap) {
    if (bitmap.width < 1 || bitmap.height < 1 ||
        std::ssize(bitmap.pixels) != 4L * bitmap.width * bitmap.height)
        throw Error("{} bytes are no bitmap of {} x {} pixels", bitmap.pixels.size(), bitmap.width,
                    bitmap.height);
    return std::make_shared<BitmapTexture>(std::move(bitmap));
}

TexturePtr Textures::text(const std::string& text, const TextStyle& style, double pixelsPerUnit) {
    const char* file =
        style.font == kDisplayFontName ? "resource/fonts/display.ttf" : "resource/fonts/text.ttf";
    auto& font = pState->fonts[file];
    if (!font)
        font = std::make_shared<Font>(pState->files, file);

    // Texts that change, as a score does, leave names of what is gone.
    sweep(pState->texts, pState->textsBeforeSweep);
    auto& shared = pState->texts[{file, text, style.fontSize, style.width, style.align, pixelsPerUnit}];
    if (TexturePtr texture = shared.lock())
        return texture;
    const TextLayout layout = font->layOut(text, style);
    TexturePtr texture = std::make_shared<LazyTexture>(
        layout.size, [font, layout, pixelsPerUnit] { return font->draw(layout, pixelsPerUnit); });
    shared = texture;
    return texture;
}

} // namespace daybook
