// The microwave: every second with the door shut cooks the food, until it trembles and bursts. No icon of the
// action panel leads here.
#pragma once

#include "engine/audio/sound.hpp"
#include "engine/display/text.hpp"
#include "specialgames/deredadovevi/appliance.hpp"

namespace daybook::kitchen {

class Microwave : public Appliance {
public:
    explicit Microwave(App& app) : Appliance(app, {.bakes = false, .testDish = {.count = 10}}) {}

private:
    static constexpr int kTimeStep = 10;

    struct Portion {
        Ref<Food> food;
        /// Where its foot stands while it does not tremble.
        Vec2 rest;
        Handle glide;

        double depth() const { return rest.y + food->size().height / 2; }
    };

    void buildAppliance() override;
    void takeIn(Food& food, std::optional<Vec2> from, bool isLast) override;
    void onDishInside() override;
    Ref<DisplayObject> addBackButton(Callback onPress) override;
    void onEnterFrame() override;
    Foods foodInReach() const override { return foodsOf(pOven); }
    void willHide() override;
    void destroy() override;

    void addKey(const char* name, double y, Callback onTap) const;
    void onTapMicroWave();
    void addSeconds(int seconds);
    void updateTimeText() const;
    void openDoor() { setDoor(false, "microwaveopen.mp3"); }
    void closeDoor() { setDoor(true, "microwaveclose.mp3"); }
    void setDoor(bool isClosed, const char* sound);
    void startCooking();
    void stopCooking();
    void timeGoesBy();
    void destroyTimer() const { pTimer.cancel(); }
    void createSplash(Color color, Vec2 at) const;
    void arrangeZIndex();

    /// Back to front.
    std::vector<Portion> pOven;
    Ref<Image> pOpenedDoor;
    Ref<Image> pClosedDoor;
    Ref<Text> pTimeText;
    Ref<Emitter> pSmoke;
    Ref<Group> pSplashes;
    /// Kept loaded for as long as the station lives.
    std::vector<Sound> pSounds;
    /// The seconds that are set, and those of the run so far.
    int pTime = kTimeStep;
    int pCookedSeconds = 0;
    Handle pTimer;
};

} // namespace daybook::kitchen
