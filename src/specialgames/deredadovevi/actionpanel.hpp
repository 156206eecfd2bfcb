// The dresser at the hub's right edge, whose five appliances lead to the stations.
#pragma once

#include "core/spineobject.hpp"
#include "specialgames/deredadovevi/slidingpanel.hpp"

namespace daybook::kitchen {

class ActionIcon : public Group {
public:
    /// Its touch area stands on its origin.
    ActionIcon(Engine& engine, const std::string& id, Size touchArea);

    const std::string pId;
    /// Food hovers over it.
    bool pOverlaping = false;

    /// Plays "over" once, and comes to the front.
    void highlight();
    /// Plays "out" once, at once, and then stays as it ends.
    void playOut();
    /// Answers food that comes over it or leaves it, and tells whether the food is there now.
    bool hover(Vec2 food);
    /// Forgets any food over it.
    void forget();

private:
    Ref<SpineObject> pPicture;
    Ref<DisplayObject> pBounds;
};

class ActionPanel : public SlidingPanel {
public:
    /// `edge` is the x of the right edge of what is seen.
    ActionPanel(Engine& engine, Group& kitchen, double edge,
                const std::function<void(ActionIcon&)>& onTapIcon);

    void showActions();
    void hideActions(Pace pace = Pace::Animated);
    void toggleActionsVisibility() { isOpen() ? hideActions() : showActions(); }
    void onSwipeActions(const Touch& touch);
    void playOut() const;
    /// Highlights the icons under a food at that content point, and gives the last of them, if any.
    Ref<ActionIcon> doActionIconsOverlaping(Vec2 food) const;

private:
    std::vector<Ref<ActionIcon>> pIcons;
};

/// The scene of an appliance, the microwave included although no icon shows it. Throws for an unknown one.
const char* stationOf(std::string_view iconId);

} // namespace daybook::kitchen
