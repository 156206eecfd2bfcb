// The pot: food floats in boiling water and slowly pales. Hard stirring splashes, and may fling a food out.
#pragma once

#include "specialgames/deredadovevi/appliance.hpp"

namespace daybook::kitchen {

/// How hard the spoon stirs, by its latest moves.
class Stirring {
public:
    void addMove(double length) { pSpeed.push_back(length); }
    /// The stir factor, from 1 to 8. Asked once a frame, and every frame counts as a move of no length.
    double nextFactor();

private:
    std::vector<double> pSpeed;
};

class Boil : public Appliance {
public:
    explicit Boil(App& app) : Appliance(app, {.gravity = 0}) {}

private:
    /// A point of the water, and how far the water reaches to either side of it.
    struct Placement {
        Vec2 position;
        DriftRange range;
    };

    /// Angles are the phases of bobbing and swaying, in degrees; speeds are per frame.
    struct FloatingData {
        double pYAngle, pAmplitude, pYSpeed;
        double pRotAngle, pRotSpeed;
        double pSpeedX;
        double pOriginalY;
    };

    /// The spoon, a strip of water, a bubble or a food.
    struct Entry {
        Ref<DisplayObject> object;
        /// Only food has one.
        std::optional<Placement> place;
        Handle glide;
        std::optional<FloatingData> pFloatingData;

        double depth() const { return pFloatingData ? pFloatingData->pOriginalY : object->position.y; }
    };

    void buildAppliance() override;
    void takeIn(Food& food, std::optional<Vec2> from, bool isLast) override;
    void onDishInside() override;
    void onEnterFrame() override;
    Foods foodInReach() const override;
    void finishCooking(Food& food) override { stopBoilingObject(food); }

    static void boilObject(Food& food);
    static void stopBoilingObject(Food& food);

    void addSpoon(Vec2 rest);
    /// Stirs, and gives the spoon's new place.
    Vec2 onTouchSpoon(Vec2 rest, double wantedX);
    Placement getCreationPosition() const;
    FloatingData newFloatingData(double y) const;
    void floatFood(Entry& entry, double stir);
    void splash();
    void fling(DisplayObject& food, bool toTheLeft) const;
    void arrangeZIndex();

    /// Back to front.
    std::vector<Entry> pPot;
    std::vector<Ref<Emitter>> pSplashes;
    Ref<Image> pSpoon;
    Ref<Image> pPotFront;
    Ref<Emitter> pSmoke;
    Stirring pStirring;
};

} // namespace daybook::kitchen
