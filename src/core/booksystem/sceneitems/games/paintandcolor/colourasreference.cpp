/*
 * Lets the child choose colours and paint the areas of a drawing, then judges the result. Each
 * iteration takes the next entry of a shuffled list, builds an optional small model and the
 * drawing from the same XML, and gives the buttons the drawing's palette. Colours and buttons
 * share numbers that start at 1. After a right answer the next drawing's pictures are loaded
 * ahead, and they are held in `pPrepared` until that drawing has been built.
 */
#include "core/booksystem/sceneitems/games/paintandcolor/colourasreference.hpp"

#include "core/coreinit.hpp"
#include "core/libs/instructions/tap.hpp"
#include "core/libs/tablehelper.hpp"
#include "core/libs/xmlparser.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"

namespace daybook::paintandcolor {
namespace {

constexpr Duration kRetryDelay = 300ms;
constexpr Vec2 kSelectedImageOffset{-3, 0};

/// Where the hint goes once a colour is picked: a point of the stage in the drawing's first area.
constexpr std::pair<std::string_view, Vec2> kHintPoints[] = {
    {"drawing1", {673, 705}}, {"drawing2", {713, 681}}, {"drawing3", {506, 597}}, {"drawing4", {794, 620}},
    {"drawing5", {819, 420}}, {"drawing6", {757, 296}}, {"drawing9", {891, 599}}};

} // namespace

// Building

void ColourAsReference::build() {
    // The element is not used here. Asking for it makes the game fail at once when it is missing.
    pItemXML.requireChild("checkbutton");
    pDrawingsXML = pItemXML.requireChild("drawings");
    pEntries = unsortTable(random(), requireChildren(pDrawingsXML, "drawing"));
    const XmlNode menu = pItemXML.requireChild("menu");
    for (const XmlNode& xml : requireChildren(menu.requireChild("buttons"), "button"))
        addColorButton(menu, xml);
    if (!pEntries.empty())
        preparePictures(pEntries.front(), false);
}

/// A drawing's pictures are large. Those of the first are sent to the driver as the scene is built, and those
/// of each later one a picture a frame while the child is cheered, rather than all in the frame that shows
/// them. What is wrong with them is told when the drawing is built.
void ColourAsReference::preparePictures(const XmlNode& entry, bool isSpread) {
    // The running job picks pictures out of `pPrepared` by index, so it has to stop before the
    // list is emptied.
    pPreparing.cancel();
    pPrepared.clear();
    try {
        const XmlNode drawingXML = loadFile(engine(), drawingFile(entry, ".xml")).child("drawing");
        if (!drawingXML)
            return;
        // Areas are loaded as masks, the base and the reference as plain pictures. The flag is
        // kept because the renderer prepares the two kinds differently.
        const auto load = [&](const File& picture, bool isMask) {
            pPrepared.emplace_back(engine().textures().load(picture), isMask);
        };
        const auto named = [this](const XmlNode& xml) { return file(fileNameOf(xml)); };
        for (const XmlNode& area : drawingXML.requireChild("areas").children("area"))
            load(named(area), true);
        load(named(drawingXML.requireChild("base")), false);
        if (pItemXML.child("reference"))
            load(drawingFile(entry, ".png"), false);
    } catch (const std::exception&) {
        pPrepared.clear();
        return;
    }
    const auto prepare = [this](std::size_t at) {
        const auto& [picture, isMask] = pPrepared.at(at);
        if (isMask)
            engine().renderer().prepareMask(picture);
        else
            engine().renderer().prepare(picture);
    };
    if (!isSpread) {
        for (std::size_t at = 0; at < pPrepared.size(); ++at)
            prepare(at);
        return;
    }
    // The job runs once per picture and counts in its own copy of `at`. With 6 areas, a base and a
    // reference it takes 8 frames, for the indices 0 to 7.
    pPreparing = every(
        kFrameTime, [prepare, at = std::size_t{0}]() mutable { prepare(at++); },
        static_cast<int>(pPrepared.size()));
}

void ColourAsReference::addColorButton(const XmlNode& menuXML, const XmlNode& buttonXML) {
    const auto group = pGameGroup->addAt<Group>(requirePoint(buttonXML));
    const auto selected = addImage(*group, menuXML.requireChild("basebuttonselected"));
    selected->position = kSelectedImageOffset;
    selected->visible = false;
    const auto normal = addImage(*group, menuXML.requireChild("basebutton"));
    normal->fill.color = hex2rgb(buttonXML.requireAttribute("color"));
    pButtons.push_back({group, selected, normal});

    // The size after the push is this button's number, so the first button is 1, not 0.
    const int number = static_cast<int>(pButtons.size());
    // The button already chosen does not react to another press.
    makeButton(*group, {.when = [this, number] { return pSelectedColor != number; },
                        .onRelease = [this, number] { onSelectColor(number); },
                        .consumes = false});
}

void ColourAsReference::nextIteration() {
    beforeNextIteration();
    pDrawing.discard();
    pModel.discard();
    // The list is used up before a drawing repeats: with 3 entries, five iterations take 0, 1, 2,
    // 0, 1. The counter then already points at the entry to come, which `checkResult` relies on.
    pCurrentEntry = pEntries[pEntriesTaken++ % pEntries.size()];

    const XmlNode drawingXML = loadFile(engine(), drawingFile(".xml")).child("drawing");
    if (const XmlNode referenceXML = pItemXML.child("reference"))
        buildModel(drawingXML, referenceXML);
    buildDrawing(drawingXML);
    // This waits until the drawing is built. If `pPrepared` let go of the textures earlier, they
    // could be freed and would have to be loaded again.
    pPreparing.cancel();
    pPrepared.clear();
    usePalette(pDrawing->pPalette);
    pGameFinished = false;

    // Later iterations start with the first colour chosen. In the first one the hint leads to the
    // button whose colour belongs in the first area, if that area has a right colour.
    if (pIteration > 1)
        selectColor(1);
    else if (const auto number = pDrawing->pAreas.front()->pRightColor)
        showHint(newTapHint(*pGameGroup, button(*number).group->position));
}

void ColourAsReference::buildModel(const XmlNode& drawingXML, const XmlNode& referenceXML) {
    pModel = pGameGroup->addAt<AnchoredGroup>(requirePoint(referenceXML));
    pModel->anchor = {0, 0};
    // The scale is set on the whole group, so its contents keep the measures of the full-size
    // drawing. At 0.25 a picture 800 wide appears 200 wide.
    pModel->setScale(referenceXML.requireNumber("scalefactor"));
    createPaintObject(*pModel, drawingXML)->paintAsModel();
    pModel->addAt<Image>(leftTopOf(pDrawingsXML), drawingFile(".png"), sizeOf(pDrawingsXML));
}

void ColourAsReference::buildDrawing(const XmlNode& drawingXML) {
    pDrawing = createPaintObject(*pGameGroup, drawingXML);
    pDrawing->position = leftTopOf(pDrawingsXML);
    pDrawing->name = drawingId();
    // Only this drawing listens for taps. The model comes from the same `createPaintObject` but
    // gets no listeners, so it cannot be painted.
    for (const auto& area : pDrawing->pAreas) {
        area->onTap([this, &area = *area] {
            paintArea(area);
            return true;
        });
    }
}

Ref<PaintedDrawing> ColourAsReference::createPaintObject(Group& parent, const XmlNode& drawingXML) const {
    // The model and the drawing both pass through here, so this one check covers a missing file
    // for either.
    if (!drawingXML) {
        engine().log().print("Object XML is empty");
        throw Error("{} is missing or holds no <drawing>", drawingFile(".xml").name);
    }
    const auto drawing = parent.add<PaintedDrawing>(drawingXML, file(""));
    drawing->setScale(pCurrentEntry.number("scalefactor", 1));
    return drawing;
}

void ColourAsReference::usePalette(const std::vector<Color>& palette) {
    // Checked before any button changes, since each palette entry needs a button at the same
    // index.
    if (palette.size() > pButtons.size())
        throw Error("{} has {} colours, but there are {} buttons", drawingFile(".xml").name, palette.size(),
                    pButtons.size());
    // Both images of a button get the colour, so it stays the same when the button is chosen.
    // Buttons beyond the end of the palette keep the colour they had.
    for (std::size_t i = 0; i < palette.size(); ++i)
        pButtons[i].normalImage->fill.color = pButtons[i].selectedImage->fill.color = palette[i];
}

File ColourAsReference::drawingFile(const XmlNode& entry, const char* ending) const {
    // Nothing is put between the parts, so the path has to bring its own final slash: "drawings/",
    // "drawing3" and ".xml" give "drawings/drawing3.xml".
    return file(pDrawingsXML.requireAttribute("path") + entry.requireAttribute("id") + ending);
}

// Playing

void ColourAsReference::onSelectColor(int number) {
    // Only a press by the child comes through here and moves the hint on. `nextIteration` calls
    // `selectColor` directly. For a drawing without an entry in `kHintPoints` the hint stays where
    // it is.
    selectColor(number);
    if (!pInstructions)
        return;
    for (const auto& [id, point] : kHintPoints)
        if (id == drawingId())
            pInstructions->position = point;
}

void ColourAsReference::selectColor(int number) {
    // Hiding all of them avoids having to know the former choice, which does not exist before the
    // first one.
    for (const ColorButton& each : pButtons)
        each.selectedImage->visible = false;
    button(number).selectedImage->visible = true;
    pSelectedColor = number;
}

void ColourAsReference::paintArea(PaintArea& area) {
    // Until a colour is chosen, a tap on an area does nothing.
    if (!pSelectedColor)
        return;
    area.paint(*pSelectedColor, button(*pSelectedColor).color());
    playSound("snap");
    // Painting an area removes the hint while others are still bare. Once all are painted, a new
    // one points at the check button, unless a hint is already up. With two areas, the first tap
    // removes it and the second brings it back there.
    if (!pDrawing->isAllPainted())
        destroyInstructions();
    else if (!pInstructions)
        showHint(newTapHint(*pGameGroup, pCheckButton->pDisplayGroup->position));
}

void ColourAsReference::checkResult() {
    if (pGameFinished || !pDrawing)
        return;
    destroyInstructions();
    // The call does two things: it clears the wrongly painted areas and tells whether there were
    // any. The right ones stay, so the child only has to mend the rest.
    if (pDrawing->wipeWrongAreas()) {
        badAnswerThenRetry(kRetryDelay);
    } else {
        goodAnswer();
        // After the last iteration no drawing follows, so nothing is loaded.
        if (pIteration < pIterations)
            preparePictures(pEntries[pEntriesTaken % pEntries.size()], true);
    }
}

} // namespace daybook::paintandcolor
