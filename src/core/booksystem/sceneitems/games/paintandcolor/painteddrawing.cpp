/*
 * Builds a drawing from XML as one masked rectangle per area plus a base image, and keeps for each
 * area the number it should have beside the number it was given. The constructor reads the palette
 * first and rejects numbers outside it, so later steps can look colours up without checking.
 * Painting changes number and fill together, and judging compares the numbers, not the fills.
 */
#include "core/booksystem/sceneitems/games/paintandcolor/painteddrawing.hpp"

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/coreinit.hpp"

#include <algorithm>

namespace daybook::paintandcolor {

PaintArea::PaintArea(Engine& engine, Size size, const File& maskFile, std::optional<int> rightColor)
    : Rect(engine, size, kWhite), pRightColor(rightColor) {
    name = maskFile.name;
    setMask(maskFile);
}

void PaintArea::paint(int number, Color color) {
    pPaintedColor = number;
    fill.color = color.withAlpha(1);
}

void PaintArea::wipe() {
    pPaintedColor.reset();
    fill.color = kWhite;
}

PaintedDrawing::PaintedDrawing(Engine& engine, const XmlNode& xml, const File& folder) : Group(engine) {
    const Size box{xml.requireNumber("width"), xml.requireNumber("height")};
    const auto fileOf = [&](const XmlNode& node) {
        return File{folder.name + fileNameOf(node), folder.directory};
    };
    for (const XmlNode& color : requireChildren(xml.requireChild("palette"), "color"))
        pPalette.push_back(hex2rgb(color.requireAttribute("value")));
    for (const XmlNode& area : requireChildren(xml.requireChild("areas"), "area")) {
        const auto number = area.integer("color");
        // Palette numbers run from 1, so three colours allow 1 to 3. paintAsModel indexes pPalette
        // unchecked and relies on this test.
        if (number && (*number < 1 || *number > std::ssize(pPalette)))
            throw Error("{} asks for colour {}, which the palette lacks", area.describe(), *number);
        pAreas.push_back(add<PaintArea>(box, fileOf(area), number));
    }
    add<Image>(fileOf(xml.requireChild("base")), box);
}

void PaintedDrawing::paintAsModel() {
    for (const auto& area : pAreas)
        if (const auto number = area->pRightColor)
            area->paint(*number, pPalette[*number - 1]);
}

bool PaintedDrawing::isAllPainted() const {
    return std::all_of(pAreas.begin(), pAreas.end(), [](const auto& area) { return area->pPaintedColor; });
}

bool PaintedDrawing::wipeWrongAreas() {
    bool anyWrong = false;
    for (const auto& area : pAreas) {
        // Two empty numbers are equal, so an untouched area that wants no colour passes. One that
        // wants 3 is wrong when given 2, and also when still unpainted.
        if (area->pPaintedColor != area->pRightColor) {
            area->wipe();
            anyWrong = true;
        }
    }
    return anyWrong;
}

} // namespace daybook::paintandcolor
