/*
 * Builds the sliding panel of appliances from one table, which also tells stationOf() the scene
 * behind each id. Taps go to the caller's function, while swipes on the edge strip open or shut
 * the panel. For dragged food the panel asks every icon in turn, and each icon remembers the last
 * answer, so that its animations start only when food arrives or leaves.
 */
#include "specialgames/deredadovevi/actionpanel.hpp"

#include "core/coreinit.hpp"
#include "engine/engine.hpp"
#include "specialgames/deredadovevi/names.hpp"

namespace daybook::kitchen {
namespace {

// Shorter than the panel's width of 585, so 145 of it stays in view when shut. The edge strip ends
// at that same 145, and can still be reached.
constexpr double kTravel = 440;
constexpr Size kSize{585, 820};
// The panel's origin is the middle of its right side. The grill's {360, 230} therefore lands at
// {-225, -180}.
constexpr Vec2 kTopLeft{-kSize.width, -kSize.height / 2};

struct Appliance {
    const char* id;
    /// From the panel's top left corner.
    Vec2 origin;
    Size touchArea;
    const char* scene;
};

constexpr Appliance kAppliances[] = {
    {"grill", {360, 230}, {300, 200}, kGrillScene}, {"mixer", {265, 700}, {150, 200}, kMixScene},
    {"knife", {435, 400}, {150, 200}, kCutScene},   {"pot", {260, 360}, {150, 100}, kBoilScene},
    {"fryer", {435, 690}, {150, 100}, kFryScene},
};

} // namespace

ActionIcon::ActionIcon(Engine& engine, const std::string& id, Size touchArea) : Group(engine), pId(id) {
    pPicture = add<SpineObject>(SpineOptions{.skeletonFile = kFolder.image("kitchen/" + id + ".json")});
    pPicture->standUpright();
    pBounds = add<TouchArea>(touchArea);
    pBounds->name = id;
    pBounds->anchor.y = 1;
}

void ActionIcon::highlight() {
    pPicture->setAnimation(0, "over", false);
    toFront();
}

void ActionIcon::playOut() {
    pPicture->setAnimation(0, "out", false);
}

bool ActionIcon::hover(Vec2 food) {
    const bool isOver = isPointInside(food, pBounds);
    if (isOver && !pOverlaping)
        highlight();
    // Queued behind "over", which may still be running, whereas playOut() cuts in at once.
    if (!isOver && pOverlaping)
        pPicture->addAnimation(0, "out", false);
    return pOverlaping = isOver;
}

void ActionIcon::forget() {
    cancelTweens();
    // Cleared without playing "out". Food that is over the icon next time counts as newly arrived.
    pOverlaping = false;
}

ActionPanel::ActionPanel(Engine& engine, Group& kitchen, double edge,
                         const std::function<void(ActionIcon&)>& onTapIcon)
    : SlidingPanel(engine, kitchen, edge + kTravel, edge) {
    name = "actions";
    position.y = engine.screen().center().y;
    const auto background = add<Image>(kFolder.image("kitchen/actionsbackground.png"), kSize);
    background->anchor.x = 1;
    background->swallowTouches();
    for (const Appliance& appliance : kAppliances) {
        const auto icon = addAt<ActionIcon>(kTopLeft + appliance.origin, appliance.id, appliance.touchArea);
        // The caller's function is copied into the listener, since the parameter is only a
        // reference that ends with the constructor.
        icon->onTap([onTapIcon, &icon = *icon] {
            onTapIcon(icon);
            return true;
        });
        pIcons.push_back(icon);
    }
    addEdgeStrip(
        {kTopLeft.x + 20, kTopLeft.y, kTopLeft.x + 145, -kTopLeft.y},
        [this](const Touch& touch) { onSwipeActions(touch); }, [this] { toggleActionsVisibility(); });
}

void ActionPanel::showActions() {
    slideOpen();
}

void ActionPanel::hideActions(Pace pace) {
    slideShut(pace);
    for (const auto& icon : pIcons)
        icon->forget();
}

void ActionPanel::onSwipeActions(const Touch& touch) {
    switch (followSwipe(touch)) {
    case Swipe::Toggle: toggleActionsVisibility(); break;
    case Swipe::Shut: hideActions(); break;
    case Swipe::Nothing: break;
    }
}

void ActionPanel::playOut() const {
    for (const auto& icon : pIcons)
        icon->playOut();
}

Ref<ActionIcon> ActionPanel::doActionIconsOverlaping(Vec2 food) const {
    // The loop does not stop at the first hit, because the other icons must still learn that the
    // food has left them. Where the areas of grill and knife overlap, the knife wins as the later
    // one in the table.
    Ref<ActionIcon> found;
    for (const auto& icon : pIcons)
        if (icon->hover(food))
            found = icon;
    return found;
}

const char* stationOf(std::string_view iconId) {
    for (const Appliance& appliance : kAppliances)
        if (iconId == appliance.id)
            return appliance.scene;
    // Has no row in the table, as a row would also give it an icon on the panel.
    if (iconId == "microwave")
        return kMicrowaveScene;
    throw Error("The kitchen has no appliance \"{}\"", iconId);
}

} // namespace daybook::kitchen
