// What the fridge and the dresser of appliances share: a panel that slides in from one side of the hub and
// pushes the kitchen aside. The strip along its edge opens and shuts it, by a tap or a swipe.
#pragma once

#include "engine/display/group.hpp"

namespace daybook::kitchen {

/// How far an open panel pushes the kitchen aside.
inline constexpr double kKitchenShift = 150;

class SlidingPanel : public Group {
public:
    enum class Pace { Animated, AtOnce };

    /// Just before it opens.
    Signal<> opening;

    bool isOpen() const { return pVisible; }

protected:
    /// What a swipe on the strip asks of the panel.
    enum class Swipe { Nothing, Toggle, Shut };

    /// Starts shut.
    SlidingPanel(Engine& engine, Group& kitchen, double shutX, double openX);

    /// Each phase of a touch on the strip goes to `onSwipe`, and a tap to `onTap`.
    void addEdgeStrip(const Bounds& box, std::function<void(const Touch&)> onSwipe, Callback onTap);
    /// Follows the finger on the strip.
    Swipe followSwipe(const Touch& touch);
    void slideOpen();
    /// Only a panel that was open takes the kitchen back with it: the other one may be open now.
    void slideShut(Pace pace);

private:
    void slide(double x, std::optional<double> kitchenX, Easing easing);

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
