/*
 * Runs each puzzle as a chain of shapes. nextIteration clears what the last puzzle left, and
 * nextShape puts up the shape at pShapeIndex, whose events come back through shapeCallback. A
 * completed shape adds its small copy, raises the index and sets a timer for the next shape or,
 * after the last, for goodAnswer. In editing mode nothing is traced: an edited shape makes way for
 * the next at once.
 */
#include "core/booksystem/sceneitems/games/language/traceshapes.hpp"

#include "core/booksystem/sceneitems/image.hpp"
#include "core/booksystem/scenelayer.hpp"
#include "core/libs/instructions/drag.hpp"

namespace daybook::language {
namespace {

constexpr Duration kNextShapeDelay = 2000ms;
constexpr Duration kAnswerPause = 200ms;

} // namespace

void TraceShapes::nextIteration() {
    // Comes first, since it sets the puzzle and the pIteration that the rest reads.
    beforeNextIteration();
    pResultShapes.discard();
    pReference.discard();
    pResultShapes = pDisplayGroup->add<Group>();
    pCurrentXMLSequence = requireChildren(puzzle(), "shape");
    pShapeIndex = 0;
    if (const XmlNode xml = puzzle().child("reference"))
        pReference = addItem<ImageItem>("reference", xml);
    nextShape();
    pGameFinished = false;
}

void TraceShapes::nextShape() {
    pCurrentShape.discard();
    pHiddenLayer.discard();
    destroyInstructions();

    pCurrentShape = pGameGroup->addAt<TraceableShape>(
        leftTopOf(shapeXML()), ShapeSource{.shape = shapeXML(),
                                           .shapesPath = pItemXML.requireAttribute("shapespath"),
                                           .referencePoints = pItemXML.requireChild("referencepoints"),
                                           .resourcePath = pResourcePath,
                                           .basePath = pBasePath,
                                           .editing = pEditingMode});
    pCurrentShape->on(TraceableShape::kEventName, [this](const Event& event) {
        runStep([&] { shapeCallback(*event.as<ShapeEvent>()); });
    });
    pCurrentShape->init();
    if (pEditingMode)
        return;
    pCurrentShape->startTracing();
    // pIteration stays 1 for the whole first puzzle, so each of its shapes gets a hint.
    if (pIteration == 1)
        showFirstStroke();
}

void TraceShapes::showFirstStroke() {
    // Neither front() nor path[0] needs a check: readShapeFile refuses a shape without paths and a
    // path without points, and editing mode, whose paths start empty, does not come here.
    const auto& path = pCurrentShape->data().paths.front();
    const Vec2 origin = pCurrentShape->position;
    const Vec2 second = path.size() > 1 ? path[1] : path[0];
    showHint(newDragHint(*pGameGroup, {.from = origin + path[0], .to = origin + second}));
}

void TraceShapes::shapeCallback(const ShapeEvent& event) {
    using enum ShapeEvent::Type;
    switch (event.type) {
    case ActivateNextPoint:
    case PathCompleted: destroyInstructions(); [[fallthrough]];
    case StartPath: playSound("progressok"); break;
    case Wrong:
        // Not badAnswer, which would lock the game: the shape sets its own restart going.
        pDisplayGroup->dispatch("gameKO");
        playSound("wrong");
        break;
    case Completed: onShapeCompleted(); break;
    case EndEditing: onShapeEdited(); break;
    }
}

void TraceShapes::onShapeCompleted() {
    // Places the copy by the index of the finished shape, so it comes before the raise below. So
    // does reading the hidden items, as shapeXML() throws past the last shape.
    createResult();
    const XmlNode hiddenItems = shapeXML().child("hiddenitems");
    playSound("progressok");
    if (++pShapeIndex < pCurrentXMLSequence.size()) {
        pTimer = after(kNextShapeDelay, [this] { nextShape(); });
    } else {
        // Set now, because goodAnswer would lock input only after the pause.
        pGameFinished = true;
        pTimer = after(kAnswerPause, [this, line = hiddenItems.attribute("audio")] {
            goodAnswer();
            if (line)
                sounds().directPlayVoiceOff(*line);
        });
    }
    if (hiddenItems)
        revealHiddenItems(hiddenItems);
}

void TraceShapes::onShapeEdited() {
    if (++pShapeIndex < pCurrentXMLSequence.size())
        nextShape();
    else
        engine().log().print("All Shapes created.");
}

void TraceShapes::createResult() {
    const XmlNode& row = puzzle();
    // Without resultleft the puzzle has no row of copies; with it, the other four numbers are
    // required.
    if (!row.has("resultleft"))
        return;
    const Vec2 first{row.requireNumber("resultleft"), row.requireNumber("resulttop")};
    const Vec2 step{row.requireNumber("resultxoffset"), row.requireNumber("resultyoffset")};
    const File picture = file(pItemXML.requireAttribute("shapespath") + "placeholders/" +
                              shapeXML().requireAttribute("id") + ".png");
    // With resultleft 100 and resultxoffset 120, the copies of three shapes stand at 100, 220 and
    // 340.
    pResultShapes->addAt<Image>(first + step * static_cast<double>(pShapeIndex), picture, sizeOf(shapeXML()))
        ->setScale(row.requireNumber("resultscale"));
}

void TraceShapes::revealHiddenItems(const XmlNode& layerXML) {
    pHiddenLayer =
        SceneLayer(app()).build(*pGameGroup, layerXML, "shapehiddenitems", pResourcePath, pBasePath);
    // A layer centres the canvas on the screen, which the stage has done already.
    pHiddenLayer->position = {};
    // Hidden, not discarded: this runs inside the shape's own Completed event, and
    // activateNextPoint reads the shape once more after it. nextShape discards it later.
    pCurrentShape->visible = false;
}

} // namespace daybook::language
