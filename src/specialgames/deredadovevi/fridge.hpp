// The fridge at the hub's left edge: every food of the food file, two to a shelf. It shuts by itself.
#pragma once

#include "specialgames/deredadovevi/food.hpp"
#include "specialgames/deredadovevi/slidingpanel.hpp"

namespace daybook::kitchen {

/// The foods of the food file. Tracing the outlines of their pictures is most of the kitchen's first entry,
/// so it begins here, on threads of its own, and goes on while the rest of the kitchen is built.
class FridgeStock {
public:
    explicit FridgeStock(Engine& engine);
    FridgeStock(FridgeStock&&) noexcept;
    FridgeStock& operator=(FridgeStock&&) noexcept;
    /// Waits for the tracing.
    ~FridgeStock();

private:
    friend class Fridge;
    struct Tracing;
    std::unique_ptr<Tracing> pTracing;
};

class Fridge : public SlidingPanel {
public:
    /// `edge` is the x of the left edge of what is seen. A food that cannot be made is left out, with an
    /// error.
    Fridge(Engine& engine, Group& kitchen, double edge, FridgeStock stock,
           const std::function<void(Food& item)>& onTapItem);

    /// From the top left.
    Foods pItems;

    void showFridge();
    void hideFridge(Pace pace = Pace::Animated);
    void toggleFridgeVisibility() { isOpen() ? hideFridge() : showFridge(); }
    void onSwipeFridge(const Touch& touch);
    /// Shuts it after that long, unless it is used again first.
    void startFridgeTimer(Duration time = 3s);
    void cancelFridgeTimer() const { pTimer.cancel(); }
    /// Whether it is open over that point of the screen.
    bool covers(Vec2 point) const;

private:
    void addItems(Group& inside, FridgeStock::Tracing& stock);
    /// Gives the height of all that it has put in.
    double addShelves(Group& inside) const;

    Ref<DisplayObject> pBackground;
    Handle pTimer;
};

} // namespace daybook::kitchen
