// The colouring game: the child picks colours, taps the areas of a drawing until it looks like the model
// beside it, and presses the check button.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/games/paintandcolor/painteddrawing.hpp"

namespace daybook::paintandcolor {

class ColourAsReference : public GameAbstract {
public:
    explicit ColourAsReference(App& app) : GameAbstract(app, "paintandcolor.colourasreference") {}

private:
    struct ColorButton {
        Ref<Group> group;
        Ref<Image> selectedImage;
        Ref<Image> normalImage;

        Color color() const { return normalImage->fill.color; }
    };

    void build() override;
    void nextIteration() override;
    void checkResult() override;

    void addColorButton(const XmlNode& menuXML, const XmlNode& buttonXML);
    void buildModel(const XmlNode& drawingXML, const XmlNode& referenceXML);
    void buildDrawing(const XmlNode& drawingXML);
    Ref<PaintedDrawing> createPaintObject(Group& parent, const XmlNode& drawingXML) const;
    void usePalette(const std::vector<Color>& palette);
    void preparePictures(const XmlNode& entry, bool isSpread);

    void onSelectColor(int number);
    void selectColor(int number);
    void paintArea(PaintArea& area);

    /// Buttons count from 1, as the colours of a palette do.
    const ColorButton& button(int number) const { return pButtons.at(number - 1); }
    std::string drawingId() const { return pCurrentEntry.requireAttribute("id"); }
    File drawingFile(const char* ending) const { return drawingFile(pCurrentEntry, ending); }
    File drawingFile(const XmlNode& entry, const char* ending) const;

    XmlNode pDrawingsXML;
    /// Its `drawing` elements, shuffled once for the life of the item.
    std::vector<XmlNode> pEntries;
    std::size_t pEntriesTaken = 0;
    XmlNode pCurrentEntry;
    std::vector<ColorButton> pButtons;
    std::optional<int> pSelectedColor;
    Ref<PaintedDrawing> pDrawing;
    Ref<Group> pModel;
    /// Of the drawing to come, held until it is built, and whether each is a mask.
    std::vector<std::pair<TexturePtr, bool>> pPrepared;
    Handle pPreparing;
};

} // namespace daybook::paintandcolor
