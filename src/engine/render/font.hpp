// A typeface: breaks text into lines, and draws them.
#pragma once

#include "engine/base/noncopyable.hpp"
#include "engine/render/texture.hpp"

struct _TTF_Font;

namespace daybook {

/// Text broken into lines. Its measures are content units, and the same on every screen.
struct TextLayout {
    std::vector<std::string> lines;
    Size size;
    double fontSize = 0;
    Align align = Align::Left;
};

class Font : NonCopyable {
public:
    /// Throws when the file is missing or is no font.
    Font(const Files& files, const File& file);
    ~Font();

    /// False when some character would be drawn as the sign for a missing one.
    bool hasGlyphsFor(std::string_view text) const;
    TextLayout layOut(std::string_view text, const TextStyle& style) const;
    /// White on transparent.
    Bitmap draw(const TextLayout& layout, double pixelsPerUnit) const;

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    Face open(double pixelSize) const;
    double emsAcross(const std::string& line) const;
    void wrap(std::string_view paragraph, double ems, std::vector<std::string>& lines) const;

    std::string pName;
    std::string pBytes;
    /// All text is measured at one large size, so that lines break at the same places on every screen.
    Face pMeasuring;
};

} // namespace daybook
