/*
 * Reads item lists from XML and turns a belonging into an object that can lie on the floor.
 * loadItems() gives the nodes, Belonging::from() reads one of them, and FloorObject hangs its
 * picture and a touch area above a common base point.
 */
#include "specialgames/tidyup/mess.hpp"

#include "core/libs/xmlparser.hpp"
#include "engine/display/shapes.hpp"
#include "specialgames/tidyup/names.hpp"

namespace daybook::tidyup {
namespace {

/// Even the smallest toy can be grabbed by this much.
constexpr Size kGrip{80, 80};

} // namespace

std::vector<XmlNode> loadItems(Engine& engine, const std::string& file) {
    const XmlNode items = loadElement(engine, kFolder.image(file), "items");
    items.requireChild("item");
    return items.children("item");
}

Size sizeOf(const XmlNode& item) {
    return {item.requireNumber("width"), item.requireNumber("height")};
}

Belonging Belonging::from(const XmlNode& item) {
    Belonging belonging{item.attribute("id", ""), item.text(), sizeOf(item), std::nullopt};
    // Both numbers are needed: an item with only one of them has no target.
    if (item.has("left") && item.has("top"))
        belonging.target = Vec2{item.requireNumber("left"), item.requireNumber("top")};
    return belonging;
}

FloorObject::FloorObject(Engine& engine, const Belonging& belonging, Vec2 home, Vec2 canvasOrigin)
    : Group(engine), pGroup(belonging.id), pOriginal(home) {
    position = home;
    // From canvas to screen: a target of (707, 527) with an origin of (100, 0) becomes (807, 527).
    if (belonging.target)
        pFinal = *belonging.target + canvasOrigin;
    add<TouchArea>(kGrip)->anchor = kBottomCenter;
    add<Image>(kFolder.image("objects/" + belonging.image), belonging.size)->anchor = kBottomCenter;
}

void iAmHereAnimation(DisplayObject& object) {
    // Ends an earlier round first, so that a second call does not leave two loops running. The
    // first swell comes after five seconds.
    object.cancelTweens();
    object.to(
        {.scale = 1.1, .time = 500ms, .delay = 5s, .easing = easing::thereAndBack, .onComplete = [&object] {
             iAmHereAnimation(object);
         }});
}

} // namespace daybook::tidyup
