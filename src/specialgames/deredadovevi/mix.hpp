// The blender: while its button is held, the food in the jug turns into liquid, one after another. What was
// blended goes back to the hub as a drink.
#pragma once

#include "engine/audio/sound.hpp"
#include "specialgames/deredadovevi/appliance.hpp"

namespace daybook {
class Liquid;
}

namespace daybook::kitchen {

class MixerLid;

class Mix : public Appliance {
public:
    explicit Mix(App& app)
        : Appliance(app, {.gravity = 10, .bakes = false, .testDish = {.count = 8, .image = "tomatoe.png"}}) {}

    /// Also spoils the drink.
    void dressFood(Property condiment) override;

private:
    struct Portion {
        Ref<Food> food;
        DriftRange range;
        /// Per frame. Drawn when the blender starts.
        std::optional<double> pSpeed;
        std::optional<double> pRotationSpeed;
        bool pProcessed = false;
    };

    void buildAppliance() override;
    void takeIn(Food& food, std::optional<Vec2> from, bool isLast) override;
    void onDishInside() override;
    void onEnterFrame() override;
    Foods foodInReach() const override { return foodsOf(pJar); }
    KitchenParams result() override;
    void willHide() override;

    void buildButton();
    void buildWalls();
    DriftRange rangeOf(const Food& food) const;

    void onToggleMixer(bool isPressed);
    void startMotor();
    void setMixingTimer(Duration delay);
    void destroyMixingTimer() const { pMixingTimer.cancel(); }
    void processObject();
    Taste tasteInDrink(const Food& food) const;
    void pour(Color color, int drops) const;
    void forgetGoneFood();

    void whirl(Portion& portion) const;
    void stir();
    void createSplash(Color color, Vec2 to) const;
    void arrangeZIndex() const;

    Ref<Image> pMixerFront;
    Ref<Group> pButton;
    Ref<Image> pOn;
    Ref<Image> pOff;
    Ref<MixerLid> pLid;
    /// Unseen, it sweeps to and fro and keeps the liquid moving.
    Ref<Rect> pStirringBar;
    double pDirection = 0;
    Ref<Liquid> pLiquid;
    Sound pWindUp, pRun, pWindDown;

    std::vector<Portion> pJar;
    std::vector<Color> pProcessedColors;
    std::optional<Taste> pDrinkTaste;
    bool pIsRunning = false;
    Handle pMixingTimer;
};

} // namespace daybook::kitchen
