// A panel that slides in from one side of the hub and pushes the kitchen aside. The strip along its edge
// opens and shuts it, by a tap or a swipe.
#pragma once

#include "engine/display/group.hpp"

namespace daybook::kitchen {

class SlidingPanel : public Group {
public:
    enum class Pace { Animated, AtOnce };

    /// Just before it opens.
    Signal<> opening;

    virtual void show();
    virtual void hide(Pace pace = Pace::Animated);
    void toggleVisibility() { pVisible ? hide() : show(); }
    bool isOpen() const { return pVisible; }

protected:
    /// Starts shut.
    SlidingPanel(Engine& engine, Group& kitchen, double shutX, double openX);

    void addEdgeStrip(const Bounds& box);

private:
    void onSwipe(const Touch& touch);
    void slide(double x, double kitchenX, Easing easing);

    Ref<Group> pKitchen;
    double pShutX;
    double pOpenX;
    /// 1 for a panel that opens to the right, -1 to the left.
    double pDirection;
    bool pVisible = false;

    Ref<DisplayObject> pStrip;
    double pFingerOffset = 0;
    /// A finger that trembles on an open panel shuts it, and its tap must not open it again.
    bool pHasSwiped = false;
};

} // namespace daybook::kitchen
