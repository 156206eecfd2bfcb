// The chopping board: swipes cut the food into pieces, which stay in its dish.
#pragma once

#include "specialgames/common/cutter.hpp"
#include "specialgames/deredadovevi/station.hpp"

namespace daybook::kitchen {

class Cut : public Station {
public:
    explicit Cut(App& app) : Station(app, {.gravity = 50, .setsLoopVolume = false}) {}

private:
    void buildAppliance() override;
    void takeIn(Food& food, std::optional<Vec2> from, bool isLast) override;
    void willHide() override;
    void addWalls();

    std::optional<Cutter> pCutter;
};

} // namespace daybook::kitchen
