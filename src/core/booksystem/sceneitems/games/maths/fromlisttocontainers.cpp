/*
 * Builds a shopping list from shuffled objects and checks what the child has gathered against it.
 * The first objects of the shuffle become wishes, each with a list cell, a container and a box
 * that hands out copies; the rest become decoy boxes. Behind each wish's box waits at most one
 * invisible object, which is replaced when it is carried away or sent back. A drop over the basket
 * passes the object to its wish's container, and any other drop returns it to the box. Objects
 * find their wish by its index in pSolution, so that list must stay in order for the whole
 * iteration.
 */
#include "core/booksystem/sceneitems/games/maths/fromlisttocontainers.hpp"

#include "core/booksystem/sceneitems/games/maths/spokennumber.hpp"
#include "core/libs/instructions/drag.hpp"
#include "core/libs/instructions/tap.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/libs/tablehelper.hpp"

#include <utility>

namespace daybook::maths {
namespace {

constexpr Onlookers::Stands kStands{{{75, 615}, 0.23}, {{260, 650}, 0.18}, {{410, 623}, 0.17}};

constexpr Vec2 kBasketPlace{480, 620};
constexpr Size kBasketSize{135, 435};
constexpr double kBasketAnchorY = 0.8;
// The basket swells to this scale and back for as long as an object is carried.
constexpr double kPulseScale = 1.1;
constexpr Duration kPulseTime = 1000ms;
constexpr Duration kRestTime = 300ms;
constexpr Vec2 kDropPoint{0, 80};
constexpr double kDropDistance = 150;
/// Anything dropped below this line counts as dropped into the basket.
constexpr double kDropLine = 650;

constexpr Size kBoxSize{154, 97};
/// How far an object is carried before its box offers the next.
constexpr double kRefillDistance = 200;
constexpr double kWrongBoxScale = 0.8;
constexpr Duration kWrongBoxSpring = 700ms;
constexpr Duration kWrongBoxDelay = 20ms;
constexpr Duration kWrongCountDelay = 500ms;

// For what the data leaves out.
constexpr double kDefaultPlace = 100;
constexpr double kDefaultCellStep = 50;

Vec2 placeOf(const XmlNode& xml) {
    return {xml.number("left", kDefaultPlace), xml.number("top", kDefaultPlace)};
}

Vec2 stepOf(const XmlNode& xml, double fallback) {
    return {xml.number("xoffset", fallback), xml.number("yoffset", fallback)};
}

} // namespace

// A draggable copy of a wish's picture, tied to the wish by index.
class FromListToContainers::Object : public Image {
public:
    using Image::Image;

    /// Its line of the list.
    std::size_t pSolutionId = 0;
    // True until the first drop. Only an object on its first trip makes its box offer another; one
    // taken back out of a container does not.
    bool pFirstTouch = true;
};

// Building

void FromListToContainers::build() {
    pItemXML.requireChild("checkbutton");
    pObjects = requireChildren(pItemXML.requireChild("objects"), "object");
    // At least one place per object is demanded, since decoys need a box as well as wishes.
    pCreationPositions = unsortTable(
        random(), requirePositions(pItemXML.requireChild("creationpositions"), pObjects.size(), kLeftTop));
    pCellXML = pItemXML.requireChild("statementcell");
    pContainerXML = pItemXML.requireChild("container");
    pSlots = requirePositions(pContainerXML.requireChild("objectpositions"), 1, kLeftTop);

    pCharacters = pGameGroup->add<Onlookers>(kStands);
    pBasket = pGameGroup->addAt<Image>(kBasketPlace, file("fromlisttocontainers/basket.png"), kBasketSize);
    pBasket->anchor.y = kBasketAnchorY;
    // Until there is a list, an empty basket would pass the check.
    pGameFinished = true;
}

void FromListToContainers::nextIteration() {
    beforeNextIteration();
    const int asked = puzzle().requireInteger("numcontainers");
    // With 5 objects and 3 asked for, 3 become wishes and 2 decoys. More than there are would run
    // past the end of the shuffled list.
    if (asked < 1 || asked > std::ssize(pObjects))
        throw Error("{} asks for {} of {} objects", puzzle().describe(), asked, pObjects.size());

    pBoard.discard();
    // The member is emptied before its old contents are discarded, so the new iteration starts
    // with a fresh list.
    for (auto& loose : std::exchange(pLoose, {}))
        loose.discard();
    pSolution.clear();
    restBasket();
    pBoard = pGameGroup->add<Group>();
    pStatement = pBoard->addAt<AnchoredGroup>(placeOf(pCellXML));
    pContainers = pBoard->addAt<Group>(placeOf(pContainerXML));
    pCreationPositions = unsortTable(random(), pCreationPositions);

    const auto objects = unsortTable(random(), pObjects);
    for (int k = 0; k < asked; ++k)
        addWish(objects[k]);
    // Runs after the wishes, because their number tells it where the decoys begin in the same
    // shuffled list.
    createFakeBoxes(objects);
    raiseControls();
    pGameFinished = false;

    if (pIteration == 1)
        showHint(newDragHint(*pGameGroup, {.from = pSolution.front().pSupplyPlace, .to = kBasketPlace}));
}

void FromListToContainers::addWish(const XmlNode& objectXML) {
    const int most = puzzle().integer("maxobjects", 1);
    // A number beyond the slots could never be gathered, so the puzzle is refused. Without
    // "maxobjects" each line asks for exactly one.
    if (most < 1 || most > std::ssize(pSlots))
        throw Error("{} asks for up to {} objects in {} slots", puzzle().describe(), most, pSlots.size());

    const std::size_t k = pSolution.size();
    const Vec2 place = pCreationPositions[k];
    // The wish goes into the list before its parts are made, since the helpers below look it up by
    // index.
    pSolution.push_back({objectXML, random().between(1, most), place, addBox(objectXML, place)});
    addStatementCell(k);
    addContainer(k);
    createObject(k);
}

void FromListToContainers::addStatementCell(std::size_t k) {
    const Wish& wish = pSolution[k];
    // Cells are spaced by whole steps: with the default step of 50, the third cell lies at (100,
    // 100) within the statement.
    const auto cell = pStatement->addAt<Group>(stepOf(pCellXML, kDefaultCellStep) * static_cast<double>(k));
    addImage(*cell, wish.pObjectXML)->position = leftTopOf(pCellXML.child("objectposition"));
    addNumber(*cell, fmt::format("statement{}", k + 1), pCellXML.requireChild("text"), wish.pNumObjects);
}

void FromListToContainers::addContainer(std::size_t k) {
    const auto container = pSolution[k].pContainer = pContainers->add<Container>(pSlots);
    // The counter has to be in place before the centring, which measures what the container holds.
    container->pText =
        addNumber(*container, fmt::format("container{}", k + 1), pContainerXML.requireChild("text"), 0);
    container->centerOn(stepOf(pContainerXML, 0) * static_cast<double>(k));
}

Ref<SimpleText> FromListToContainers::addNumber(Group& parent, std::string id, const XmlNode& xml,
                                                int number) const {
    const auto text = addItem<SimpleText>(std::move(id), xml);
    text->changeText(std::to_string(number));
    parent.insert(*text->pDisplayGroup);
    return text;
}

Ref<Image> FromListToContainers::addBox(const XmlNode& objectXML, Vec2 at) {
    const auto box = pGameGroup->addAt<Image>(
        at, file("fromlisttocontainers/" + objectXML.requireAttribute("id") + "box.png"), kBoxSize);
    // Boxes stand outside pBoard, so they must be listed here to go away with the iteration.
    pLoose.push_back(box);
    return box;
}

void FromListToContainers::createObject(std::size_t k) {
    Wish& wish = pSolution[k];
    // Makes the call harmless when an object is already waiting, which moving and sending back
    // rely on.
    if (wish.pObject)
        return;
    Object& object = *pGameGroup->addAt<Object>(wish.pSupplyPlace, file(fileNameOf(wish.pObjectXML)),
                                                sizeOf(wish.pObjectXML));
    pLoose.push_back(Ref(object));
    object.pSolutionId = k;
    object.alpha = 0;
    // The object is transparent, yet it must receive the touch that seems to land on the box.
    object.hitTestable = true;
    makePiece(object,
              {.onGrab = [this, &object] { onPickObject(object); },
               .onMove = [this, &object](double) { onMoveObject(object); },
               .onDrop = [this, &object] { onDropObject(object); }},
              [this, &object] { abandon(object); });
    wish.pObject = Ref(object);
    // The new object was added on top, so the box is raised over it, and the controls in turn over
    // the box.
    wish.pBox->toFront();
    raiseControls();
}

void FromListToContainers::createFakeBoxes(const std::vector<XmlNode>& objects) {
    // Wishes took the first places, so the decoys go on from there: after 3 wishes the next box
    // uses place 3, counted from 0.
    for (std::size_t j = pSolution.size(); j < objects.size(); ++j) {
        Image& box = *addBox(objects[j], pCreationPositions[j]);
        box.onTouch([this, &box](const Touch& touch) {
            if (touch.began() && !pGameFinished)
                onTouchWrongBox(box);
        });
    }
}

// Playing

void FromListToContainers::onTouchWrongBox(Image& box) {
    // A second tap during the spring stops it and starts again from the small scale.
    box.cancelTweens();
    box.setScale(kWrongBoxScale);
    springBack(box, kWrongBoxSpring);
    badAnswerThenRetry(kWrongBoxDelay);
}

// The object comes either from behind its box or out of its container. In the first case the wish
// lets go of it so that another can be made; in the second its slot is freed. The container's
// counter shows the change only when the drag ends.
void FromListToContainers::onPickObject(Object& object) {
    sounds().stopVoiceOff();
    object.alpha = 1;
    object.cancelTweens();
    object.toFront();
    hintToFront();

    Wish& wish = pSolution[object.pSolutionId];
    if (wish.pObject.get() == &object)
        wish.pObject = nullptr;
    wish.pContainer->release(object);

    pBasket->cancelTweens();
    // The pulse must start from the normal scale, or a basket caught halfway to rest would swing
    // around the wrong size.
    pBasket->setScale(1);
    pBasket->to(
        {.scale = kPulseScale, .time = kPulseTime, .easing = easing::thereAndBack, .iterations = kForever});
}

void FromListToContainers::onMoveObject(const Object& object) {
    const Vec2 place = pSolution[object.pSolutionId].pSupplyPlace;
    // Called for every move, but beyond the distance only the first call makes an object. From a
    // box at (100, 100), a carry to (250, 250) is about 212 away and is enough.
    if (object.pFirstTouch && distance(object.position, place) > kRefillDistance)
        createObject(object.pSolutionId);
}

void FromListToContainers::onDropObject(Object& object) {
    restBasket();
    object.pFirstTouch = false;
    Container& container = *pSolution[object.pSolutionId].pContainer;
    // The container is asked only when the object is over the basket. A full one refuses, and the
    // object goes back just as if it had missed.
    if (isOverBasket(object) && container.accept(object)) {
        playSound("snap");
        destroyInstructions();
    } else {
        sendBack(object);
    }
    // Needed after a return too, because the object may have been taken out of this container.
    container.updateNumbers();
    container.updateZIndexs();

    // Only asks, without judging. While input is locked there is no answer, and that counts as not
    // right.
    if (pIteration == 1 && checkResult(false).value_or(false))
        showHint(newTapHint(*pGameGroup, pCheckButton->pDisplayGroup->position));
    // Spoken last, because the check above stops the voice.
    sayNumber(sounds(), container.count());
}

// Unlike a drop, this does not look at where the object is: it goes back to its box, and no count
// is spoken.
void FromListToContainers::abandon(Object& object) {
    restBasket();
    sendBack(object);
    pSolution[object.pSolutionId].pContainer->updateNumbers();
}

bool FromListToContainers::isOverBasket(const Object& object) const {
    // The drop point moves with the pulse: 80 below the basket's position at rest, 88 at full
    // swelling. An object below the drop line counts wherever it is from left to right.
    const Vec2 dropPoint = pGameGroup->localToContent(pBasket->position + kDropPoint * pBasket->scale);
    return distance(object.contentBounds().center(), dropPoint) < kDropDistance ||
           object.position.y > kDropLine;
}

void FromListToContainers::sendBack(Object& object) {
    // The way back is given in the game group's coordinates, so the object has to leave its
    // container first.
    pGameGroup->adopt(object);
    // It is removed on arrival, so it must not be grabbed on the way.
    object.removeListeners();
    object.to({.position = pSolution[object.pSolutionId].pSupplyPlace,
               .alpha = 0,
               .easing = easing::outQuad,
               .onComplete = [&object] { object.remove(); }});
    createObject(object.pSolutionId);
}

void FromListToContainers::raiseControls() const {
    if (pCheckButton)
        pCheckButton->pDisplayGroup->toFront();
    hintToFront();
}

void FromListToContainers::hintToFront() const {
    if (pInstructions)
        pInstructions->toFront();
}

void FromListToContainers::restBasket() {
    // The pulse repeats for ever and would go on without this.
    pBasket->cancelTweens();
    pBasket->to({.scale = 1, .time = kRestTime});
}

std::optional<bool> FromListToContainers::checkResult(bool judges) {
    if (pGameFinished)
        return std::nullopt;
    sounds().stopVoiceOff();
    // Each count must match exactly, so one object too many is as wrong as one too few.
    const bool isRight = std::all_of(pSolution.begin(), pSolution.end(), [](const Wish& wish) {
        return wish.pContainer->count() == wish.pNumObjects;
    });
    if (!judges)
        return isRight;

    destroyInstructions();
    pCharacters->react(isRight ? "ok" : "wrong");
    if (isRight) {
        for (const Wish& wish : pSolution)
            burstStars(*wish.pContainer, {});
        goodAnswer();
    } else {
        badAnswerThenRetry(kWrongCountDelay);
    }
    return isRight;
}

} // namespace daybook::maths
