/*
 * Runs a dragging game in rounds, matching objects to containers by id. The containers and the
 * pool of objects are read once in build, and nextIteration deals a random selection from that
 * pool. After that the touch callbacks drive the game: a move goes to hover and a release to drop,
 * which passes a right answer on through putAway to objectInContainer, where it is counted and the
 * last one wins the round. The callbacks carry their own copies of an object's record, while the
 * containers and the counters are shared through the game.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/tidyup.hpp"

#include "core/coreinit.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/libs/tablehelper.hpp"
#include "core/look.hpp"

namespace daybook::sortandclassify {
namespace {

/// Where the data's coordinates have their origin on the stage.
constexpr Vec2 kOrigin{0, 270};
constexpr Duration kFallTime = 1000ms;
constexpr int kLongestFallDelayMs = 600;
constexpr Duration kHintDelay = 1000ms;
constexpr Duration kFlightTime = 300ms;
// Small but not zero, so objectInContainer still has to hide the image once it has shrunk to this.
constexpr double kVanished = 0.00001;

} // namespace

void TidyUp::Container::setOpen(bool isOpen) const {
    open->visible = isOpen;
    closed->visible = !isOpen;
}

void TidyUp::Object::sendHome() const {
    image->to({.position = home, .time = kFlightTime, .easing = easing::outQuad});
}

void TidyUp::build() {
    for (const XmlNode& xml : requireChildren(pItemXML.requireChild("containers"), "container", 2))
        pContainers.push_back(createContainer(xml));
    // Until this runs, neither of a container's two images has been hidden.
    closeContainers();

    pItems = requireChildren(pItemXML.requireChild("objects"), "item", 2);
    // Checked up front because showHintFor dereferences the container it looks up without testing
    // for null.
    for (const XmlNode& xml : pItems)
        if (!getContainerById(xml.requireInteger("id")))
            throw Error("{} has no container", xml.describe());

    pInstructions = newDragHint(*pGameGroup, {.from = Vec2{}});
}

TidyUp::Container TidyUp::createContainer(const XmlNode& xml) const {
    const auto group = pGameGroup->addAt<Group>(kOrigin);
    // The images sit in a group that is itself at kOrigin, but the centre is used directly in the
    // game group, so the origin is added here. A centre of 100, 50 in the data becomes 100, 320.
    return {.id = xml.requireInteger("id"),
            .center = kOrigin + requirePoint(xml, {"centerx", "centery"}),
            .group = group,
            .open = newImageFromXML(xml.requireChild("open"), pResourcePath, *group),
            .closed = newImageFromXML(xml.requireChild("closed"), pResourcePath, *group)};
}

void TidyUp::nextIteration() {
    beforeNextIteration();
    const int wanted = puzzle().requireInteger("numobjects");
    // Tested before the cast below, where a negative number would turn into a huge unsigned one. A
    // round without objects would also leave objects.front() with nothing to return.
    if (wanted < 1)
        throw Error("{} needs a numobjects of at least 1", puzzle().describe());
    // Asking for 6 out of a pool of 4 gives a round of 4, so the win must be counted against this
    // number and not the one in the data.
    pNumObjects = std::min(static_cast<std::size_t>(wanted), pItems.size());
    pNumPutAway = 0;

    // Taking the first few of a shuffled list picks at random without using an entry twice.
    const auto items = unsortTable(random(), pItems);
    const auto places =
        unsortTable(random(), requirePositions(pItemXML.requireChild("initialpositions"), pNumObjects));
    // This list ends with the method. The objects live on as the copies in their callbacks.
    std::vector<Object> objects;
    for (std::size_t i = 0; i < pNumObjects; ++i)
        objects.push_back(letFall(items[i], kOrigin + places[i]));
    showHintFor(objects.front());
    pGameFinished = false;
}

TidyUp::Object TidyUp::letFall(const XmlNode& xml, Vec2 home) {
    const Object object{addImage(*pGameGroup, xml), xml.requireInteger("id"), home};
    // It starts near the top of the game group, straight above its home: an image 80 high begins
    // at y 40 and falls to home.y.
    object.image->position = {home.x, object.image->size().height / 2};
    object.image->to({.y = home.y,
                      .time = kFallTime,
                      .delay = Duration(random().between(1, kLongestFallDelayMs)),
                      .easing = easing::outBounce});
    makePiece(*object.image, onTouchObject(object), [object] { object.sendHome(); });
    return object;
}

void TidyUp::showHintFor(const Object& object) {
    const auto hint = pInstructions.as<DragHint>();
    // There may be no hint left, since putAway destroys it at a right drop.
    if (!hint)
        return;
    hint->changePositions(object.home, getContainerById(object.containerId)->center);
    hint->toFront();
    pTimer = hint->after(kHintDelay, [this] { pInstructions->startAnimation(); });
}

Drag TidyUp::onTouchObject(const Object& object) {
    const auto grab = [image = object.image] {
        // Stops a fall or a flight home that is still running, which would otherwise go on moving
        // the image against the finger.
        image->cancelTweens();
        image->toFront();
    };
    return {.onGrab = grab,
            .onMove = [this, object](double) { hover(object); },
            .onDrop = [this, object] { drop(object); },
            .consumes = false};
}

void TidyUp::hover(const Object& object) const {
    // Closing them all first keeps at most one lid open, also when the object passes straight from
    // one container to the next.
    closeContainers();
    if (const Container* container = containerUnder(object))
        container->setOpen(true);
}

void TidyUp::drop(const Object& object) {
    // There are three outcomes: the right container takes the object, a wrong one sends it home as
    // a bad answer, and a drop beside them all just sends it home.
    const Container* container = containerUnder(object);
    if (container && container->id == object.containerId) {
        putAway(object, *container);
        return;
    }
    object.sendHome();
    if (container) {
        closeContainers();
        badAnswer();
        // Set after badAnswer, so that the round goes on whatever that call leaves in the flag.
        pGameFinished = false;
    }
}

void TidyUp::putAway(const Object& object, const Container& container) {
    playSound("gameok");
    // Stays set during the flight into the container. The lid stays open for as long, and
    // objectInContainer undoes both.
    pGameFinished = true;
    burstStars(*pGameGroup, container.center);
    object.image->to({.position = container.center,
                      .scale = kVanished,
                      .time = kFlightTime,
                      .easing = easing::outQuad,
                      .onComplete = [this, object] { objectInContainer(object); }});
    destroyInstructions();
}

void TidyUp::objectInContainer(const Object& object) {
    closeContainers();
    pGameFinished = false;
    // Cleared first and reported after, so goodAnswer has the last word on the flag. With 3
    // objects, the third arrival makes the count 3 and wins.
    if (++pNumPutAway == pNumObjects)
        goodAnswer();
    object.image->visible = false;
}

const TidyUp::Container* TidyUp::getContainerById(int id) const {
    const auto found = std::find_if(pContainers.begin(), pContainers.end(),
                                    [&](const Container& container) { return container.id == id; });
    // The pointer leads into pContainers, which is filled in build and not changed during play.
    return found == pContainers.end() ? nullptr : &*found;
}

const TidyUp::Container* TidyUp::containerUnder(const Object& object) const {
    for (const Container& container : pContainers)
        if (objectsOverlap(container.group, object.image))
            return &container;
    return nullptr;
}

void TidyUp::closeContainers() const {
    for (const Container& container : pContainers)
        container.setOpen(false);
}

} // namespace daybook::sortandclassify
