// Making jam, last stage: tilting the device pours the jam into the jar, which then gets its lid and the
// label of its fruit.
#pragma once

#include "specialgames/cookjam/stage.hpp"

namespace daybook {
class Emitter;
struct Snap;
} // namespace daybook

namespace daybook::cookjam {

class FillBote : public Stage {
public:
    using Stage::Stage;

private:
    enum class State { Init, Pouring, Lid, Sticker, Final };

    void create() override;
    void didShow() override;

    void addJam(Group& jar);
    void createAccelerometerSimulator();

    void nextStep();
    void celebrateAtJar();

    void onAccelerometer(double gravityY);
    void fillBowl(double angle);
    void setJamLevel(double level);
    void stopStream();
    void putPotAway();

    void armLid();
    void dropStickers();
    Snap onTouchObject(Vec2 goal, State during);
    Snap onDragSticker(const std::string& fruitId, Vec2 home);

    State pState = State::Init;
    Ref<Group> pLayer;
    Ref<Group> pPot;
    Ref<Emitter> pEmitter;
    /// Whether the pot follows the tilt.
    bool pActive = false;
    /// Counts the moments of pouring; it takes a while for the first jam to show in the jar, above 0.
    int pAmount = -40;
    /// Of the simulator's slider.
    double gGravityY = 0;
    Ref<Image> pJam;
    Ref<Group> pJarFront;
    Ref<Group> pLid;
    Vec2 pLidGoal;
};

} // namespace daybook::cookjam
