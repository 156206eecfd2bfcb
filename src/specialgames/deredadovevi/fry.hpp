// The fryer: food falls into a basket, which a touch lowers into the oil or lifts out. It fries while down.
#pragma once

#include "specialgames/deredadovevi/appliance.hpp"

namespace daybook::kitchen {

class Fry : public Appliance {
public:
    explicit Fry(App& app)
        : Appliance(app, {.gravity = 30, .setsLoopVolume = false, .testDish = {.count = 1}}) {}

private:
    struct BasketPart {
        Ref<DisplayObject> object;
        /// Its y while the basket is up.
        double pOriginalPosition = 0;
    };

    struct Portion {
        Ref<Food> food;
        /// Its blend when it was lowered; nothing while it is not frying.
        std::optional<double> pOldEffectAlpha;
    };

    void buildAppliance() override;
    void takeIn(Food& food, std::optional<Vec2> from, bool isLast) override;
    void onDishInside() override;
    void onEnterFrame() override;
    Foods foodInReach() const override { return foodsOf(pPortions); }
    void finishCooking(Food& food) override;
    void willHide() override;

    void buildBasket();
    void toggleFryer();
    void moveBasket();
    static void fryObject(Portion& portion);
    void stopFryingObject(Portion& portion) const;
    Vec2 getCreationPosition() const;
    void arrangeZIndex() const;

    std::vector<BasketPart> pBasket;
    Ref<Image> pBasketBack;
    Ref<Image> pBasketFront;
    Ref<Image> pHandle;
    Ref<Image> pFryerFront;
    Ref<Emitter> pSmoke;
    std::vector<Ref<DisplayObject>> pOil;
    std::vector<Ref<DisplayObject>> pBubbles;
    std::vector<Portion> pPortions;
    bool pIsBasketDown = false;
    /// Holds the physics world still, and is true, while the basket moves.
    Handle pMoving;
};

} // namespace daybook::kitchen
