// A line drawing whose areas can be filled, made from the `drawing` element of a drawing file. Colours go by
// their number in the file's palette, from 1.
#pragma once

#include "core/libs/xmlnode.hpp"
#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"

namespace daybook::paintandcolor {

/// As large as the drawing, but masked: it shows and is tapped only within its outline.
class PaintArea : public Rect {
public:
    PaintArea(Engine& engine, Size size, const File& maskFile, std::optional<int> rightColor);

    void paint(int number, Color color);
    void wipe();

    /// An area without one is right while it stays white.
    const std::optional<int> pRightColor;
    std::optional<int> pPaintedColor;
};

class PaintedDrawing : public Group {
public:
    /// The images are named from `folder`. Throws an Error for bad data.
    PaintedDrawing(Engine& engine, const XmlNode& xml, const File& folder);

    void paintAsModel();
    bool isAllPainted() const;
    /// False when there was nothing to wipe.
    bool wipeWrongAreas();

    std::vector<Color> pPalette;
    std::vector<Ref<PaintArea>> pAreas;
};

} // namespace daybook::paintandcolor
