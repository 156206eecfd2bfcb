/*
 * Breaks text into lines and draws them with SDL_ttf. layOut measures with one large face and
 * gives sizes in content units; draw then opens a second face at the wanted pixel size and stamps
 * each line into a bitmap. Both use the same line height, so the laid-out size fits the drawn
 * lines. Every face reads the font file from the bytes the Font keeps, and holds its own count on
 * the library.
 */
#include "engine/render/font.hpp"

#include "engine/base/error.hpp"
#include "engine/render/imagefile.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace daybook {
namespace {

constexpr double kMeasuringSize = 256;
// In ems. The fonts' own line spacing leaves room for stacked accents that no language of ours has.
constexpr double kLineHeight = 1.4;
// In ems: a line drawn at another size than it was measured at may come out a pixel wider.
constexpr double kSlack = 0.06;
// Sizes are whole points, so at this resolution they come in eighths of a pixel.
constexpr int kDotsPerInch = 9;
// At 9 dots per inch a point is 9 / 72 = 1/8 pixel, so a pixel takes 8 points.
constexpr double kPointsPerPixel = 72.0 / kDotsPerInch;

// `at` must lie before the end of the text. Bytes of the form 10xxxxxx continue a UTF-8 character
// and are stepped over.
std::size_t nextCharacter(std::string_view text, std::size_t at) {
    const auto isContinuation = [](unsigned char byte) { return (byte & 0xc0) == 0x80; };
    return std::find_if_not(text.begin() + at + 1, text.end(), isContinuation) - text.begin();
}

Uint32 codePointOf(std::string_view bytes) {
    // The lead byte of a longer character keeps 5, 4 or 3 bits for lengths of 2, 3 or 4. For c3
    // a9, 3 is shifted by 6 and joined with 29, giving e9.
    const unsigned leadBits = bytes.size() == 1 ? 0xff : 0x7f >> std::min<std::size_t>(bytes.size(), 7);
    Uint32 point = static_cast<unsigned char>(bytes[0]) & leadBits;
    for (const unsigned char byte : bytes.substr(1))
        point = point << 6 | (byte & 0x3f);
    return point;
}

/// How far below the top of its line the baseline lies when numerals and capitals are centred in the line.
double baselineOf(TTF_Font* face, double lineHeight) {
    int numeralHeight = 0;
    TTF_GlyphMetrics(face, '1', nullptr, nullptr, nullptr, &numeralHeight, nullptr);
    // With a line of 28 and numerals of 14 the baseline is at 21, which leaves 7 above the
    // numerals and 7 below.
    return (lineHeight + numeralHeight) / 2;
}

double indentOf(Align align, double spare) {
    return align == Align::Left ? 0 : align == Align::Center ? spare / 2 : spare;
}

/// `coverage` has a byte a pixel.
void stamp(const SDL_Surface& coverage, Vec2 corner, Bitmap& bitmap) {
    const auto left = static_cast<int>(std::lround(corner.x));
    const auto top = static_cast<int>(std::lround(corner.y));
    // Text reaching past the bitmap is cropped. With a left of -3, drawing starts at x = 0 and
    // reads the fourth byte of coverage.
    const int right = std::min(bitmap.width, left + coverage.w);
    for (int y = std::max(0, top); y < std::min(bitmap.height, top + coverage.h); ++y) {
        const auto* from = static_cast<const std::uint8_t*>(coverage.pixels) + (y - top) * coverage.pitch;
        std::uint8_t* row = bitmap.pixels.data() + 4 * y * bitmap.width;
        for (int x = std::max(0, left); x < right; ++x)
            if (from[x - left] > row[4 * x + 3]) {
                // Only stronger coverage is written, so where the boxes of two lines overlap, the
                // later one does not wipe out the earlier.
                std::fill_n(row + 4 * x, 3, 0xff);
                row[4 * x + 3] = from[x - left];
            }
    }
}

} // namespace

// A missing file leaves no bytes, on which open throws. pBytes is declared before pMeasuring, so
// it is ready when the face opens and outlives it.
Font::Font(const Files& files, const File& file)
    : pName(file.name), pBytes(files.read(file).value_or("")), pMeasuring(open(kMeasuringSize)) {}

Font::~Font() = default;

Font::Face Font::open(double pixelSize) const {
    // The library counts its users, and each face is one.
    if (TTF_Init() != 0)
        throw Error("Text cannot be drawn: {}", TTF_GetError());
    // The bytes are read in place, not copied, so pBytes must not change while a face is open.
    SDL_RWops* source = SDL_RWFromConstMem(pBytes.data(), static_cast<int>(pBytes.size()));
    // A size of 20.3 pixels becomes 162 points, which is 20.25 pixels.
    const auto points = static_cast<int>(std::lround(std::max(pixelSize, 1.0) * kPointsPerPixel));
    TTF_Font* face =
        source ? TTF_OpenFontDPIRW(source, SDL_TRUE, points, kDotsPerInch, kDotsPerInch) : nullptr;
    if (!face) {
        // Gives back the count taken above, since no face will do so.
        TTF_Quit();
        throw Error("Font is missing or damaged: {}", pName);
    }
    // Hinting would fit glyphs to the pixels, and widths at small sizes would stray from the
    // measured ones.
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return {face, [](TTF_Font* opened) {
                TTF_CloseFont(opened);
                TTF_Quit();
            }};
}

double Font::emsAcross(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(pMeasuring.get(), line.c_str(), &width, nullptr);
    return width / kMeasuringSize + kSlack;
}

/// Breaks between words, and inside a word only when it is too long for a line of its own.
void Font::wrap(std::string_view paragraph, double ems, std::vector<std::string>& lines) const {
    const auto fits = [&](std::size_t end) {
        return emsAcross(std::string(paragraph.substr(0, end))) <= ems;
    };
    // In "to be or" the ends are 2, 5 and 8; the last comes from the size, as no space follows.
    const auto wordEnd = [&](std::size_t after) {
        return std::min(paragraph.find(' ', after + 1), paragraph.size());
    };
    // Runs at least once, so that an empty paragraph still yields an empty line.
    do {
        std::size_t end = 0;
        while (end < paragraph.size() && fits(wordEnd(end)))
            end = wordEnd(end);
        // Not even the first word fits. One character is taken unmeasured, so the loop moves on
        // however narrow the line.
        if (end == 0 && !paragraph.empty()) {
            do
                end = nextCharacter(paragraph, end);
            while (end < paragraph.size() && fits(nextCharacter(paragraph, end)));
        }
        lines.emplace_back(paragraph.substr(0, end));
        // Spaces at the break are dropped: after "to be" the next line starts at "or".
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', end), paragraph.size()));
    } while (!paragraph.empty());
}

bool Font::hasGlyphsFor(std::string_view text) const {
    for (std::size_t at = 0, next = 0; at < text.size(); at = next) {
        next = nextCharacter(text, at);
        const Uint32 character = codePointOf(text.substr(at, next - at));
        // Control characters, such as line breaks, need no glyph.
        if (character >= ' ' && !TTF_GlyphIsProvided32(pMeasuring.get(), character))
            return false;
    }
    return true;
}

TextLayout Font::layOut(std::string_view text, const TextStyle& style) const {
    if (!(style.fontSize > 0))
        throw Error("The text \"{}\" cannot be set at size {}", text, style.fontSize);
    // False without a width too, so the width is only read where there is one.
    const bool wraps = style.width > 0;
    TextLayout layout{.fontSize = style.fontSize, .align = style.align};
    // Up to and including the size, so that empty text has one line and a closing line break adds
    // an empty one.
    for (std::size_t start = 0, end = 0; start <= text.size(); start = end + 1) {
        end = std::min(text.find('\n', start), text.size());
        if (wraps)
            wrap(text.substr(start, end - start), *style.width / style.fontSize, layout.lines);
        else
            layout.lines.emplace_back(text.substr(start, end - start));
    }

    layout.size = {wraps ? *style.width : 0, std::ssize(layout.lines) * (kLineHeight * style.fontSize)};
    if (!wraps)
        for (const std::string& line : layout.lines)
            layout.size.width = std::max(layout.size.width, emsAcross(line) * style.fontSize);
    return layout;
}

Bitmap Font::draw(const TextLayout& layout, double pixelsPerUnit) const {
    const Size pixels = layout.size * pixelsPerUnit;
    Bitmap bitmap = blankBitmap({std::max(pixels.width, 1.0), std::max(pixels.height, 1.0)});
    const Face face = open(layout.fontSize * pixelsPerUnit);
    const double lineHeight = kLineHeight * layout.fontSize * pixelsPerUnit;
    // A rendered line has its baseline one ascent below its top. The result may be negative; stamp
    // crops it.
    double top = baselineOf(face.get(), lineHeight) - TTF_FontAscent(face.get());
    for (const std::string& line : layout.lines) {
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> coverage{
            TTF_RenderUTF8_Shaded(face.get(), line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}),
            SDL_FreeSurface};
        if (coverage)
            stamp(*coverage, {indentOf(layout.align, bitmap.width - coverage->w), top}, bitmap);
        // Kept as a fraction and rounded only in stamp, so that errors do not add up from line to
        // line.
        top += lineHeight;
    }
    return bitmap;
}

} // namespace daybook
