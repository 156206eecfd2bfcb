// The fridge at the hub's left edge: every food of the food file, two to a shelf. It shuts by itself.
#pragma once

#include "specialgames/deredadovevi/food.hpp"
#include "specialgames/deredadovevi/slidingpanel.hpp"

namespace daybook::kitchen {

class Fridge : public SlidingPanel {
public:
    /// `edge` is the x of the left edge of what is seen. A food that cannot be made is left out, with an
    /// error.
    Fridge(Engine& engine, Group& kitchen, double edge, const std::function<void(Food& item)>& onTapItem);

    /// From the top left.
    Foods pItems;

    void show() override;
    void startFridgeTimer(Duration time = 3s);
    void cancelFridgeTimer() const { pTimer.cancel(); }

private:
    void addItems(Group& inside);
    /// Gives the height of all that it has put in.
    double addShelves(Group& inside) const;

    Handle pTimer;
};

} // namespace daybook::kitchen
