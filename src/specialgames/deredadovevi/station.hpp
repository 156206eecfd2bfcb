// What every cooking station shares: it takes in one dish, shows the shelf with the others, and has a back
// button of its own that finishes the cooking and returns to the hub. The hub stays alive behind it, and goes
// on tilting the world and clearing away food that leaves the screen.
#pragma once

#include "core/appscene.hpp"
#include "specialgames/deredadovevi/names.hpp"
#include "specialgames/deredadovevi/uppershelf.hpp"

namespace daybook::kitchen {

/// What the hub hands to a station.
struct StationParams {
    /// The run's collection unless told.
    ObjectHelper* collection = nullptr;
    /// Without it the station makes a test dish, which is in no collection.
    std::optional<DishId> groupId;
};

/// What a station hands back to the hub.
struct KitchenParams {
    /// Of a drink that was made.
    std::optional<Color> glassColor;
};

struct StationSetup {
    struct TestDish {
        int count = 7;
        const char* image = "china_2.png";
        double polygonScale = 0.5;
    };

    /// Without it the hub's stays.
    std::optional<double> gravity;
    /// Whether food keeps the look that it has on leaving.
    bool bakes = true;
    /// Whether the loop channel is at full volume once the station is built. The fryer sets it whenever it
    /// starts its loop, and the cut station plays none.
    bool setsLoopVolume = true;
    TestDish testDish;
};

class Station : public AppScene {
public:
    /// Every appliance's loop plays here. It is at full volume on entering, and stopped on leaving.
    static constexpr int kLoopChannel = 30;

    /// Takes a food into the appliance: the station's own dish has no `from`, one off the shelf starts there.
    void insertObject(Food& food, std::optional<Vec2> from = {}, bool isLast = true);
    /// One shake of a bottle over the food in reach.
    virtual void dressFood(Property condiment);

protected:
    Station(App& app, const StationSetup& setup) : AppScene(app), pSetup(setup) {}

    // What a station fills in, in the order in which it is called

    /// Before the shelf and the dish are there.
    virtual void buildAppliance() = 0;
    /// The food is already in front in the view, whole, opaque, marked `pModified` and, if there is a `from`,
    /// there.
    virtual void takeIn(Food& food, std::optional<Vec2> from, bool isLast) = 0;
    /// After the station's own dish has gone in.
    virtual void onDishInside() {}
    virtual Ref<DisplayObject> addBackButton(Callback onPress);
    /// Until the station is hidden.
    virtual void onEnterFrame() {}
    /// Every food of the collection, unless overridden.
    virtual Foods foodInReach() const { return collection().getObjects(); }
    /// At the back button, for each food that was taken in, before it is baked.
    virtual void finishCooking(Food&) {}
    /// At the back button, after that.
    virtual KitchenParams result() { return {}; }

    ObjectHelper& collection() const { return *pCollection; }
    const UpperShelf& shelf() const { return pShelf; }
    /// A picture of the kitchen's image folder, `offset` from the middle of the screen.
    Ref<Image> addImage(const std::string& file, Vec2 offset, Size size) const;

    // An override of one of these calls it too.
    void willShow() override;
    void didShow() override;
    void willHide() override;

private:
    void create() final;
    void didHide() final;
    Foods makeTestDish() const;
    void goBack();

    StationSetup pSetup;
    ObjectHelper* pCollection = nullptr;
    UpperShelf pShelf;
    Handle pFrameListener;
};

} // namespace daybook::kitchen
