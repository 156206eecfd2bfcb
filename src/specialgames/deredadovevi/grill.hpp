// The grill: food browns in a pan in which it can be pushed about, rests, and then smokes and burns away.
#pragma once

#include "specialgames/deredadovevi/appliance.hpp"

namespace daybook::kitchen {

class Grill : public Appliance {
public:
    explicit Grill(App& app)
        : Appliance(app, {.testDish = {.count = 6, .image = "tomatoe.png", .polygonScale = 1}}) {}

    /// Lets a finger shift the pan over the flames. No listener calls it: the pan stays put.
    void onTouchPaella(const Touch& touch);

private:
    void buildAppliance() override;
    void takeIn(Food& food, std::optional<Vec2> from, bool isLast) override;
    void onDishInside() override { pSmoke->toFront(); }
    void onEnterFrame() override;
    void finishCooking(Food& food) override { stopGrillingObject(food); }

    void buildPanWalls();
    void fryObject(Food& food);
    static void stopGrillingObject(Food& food);
    void burnObject(Food& food) const;
    void onDragObject(Food& food);

    /// The pictures of the pan, and its walls.
    std::vector<Ref<Rect>> pPan;
    Ref<Image> pGrillFront;
    Ref<Image> pFrontLayer;
    Ref<Emitter> pSmoke;
    Foods pGrilling;
    /// Where the pan may be dragged, and from the finger that drags it to the pan.
    Bounds pPanReach;
    Vec2 pPanGrip;
};

} // namespace daybook::kitchen
