/*
 * Fills, closes and labels the jar in steps: nextStep() moves pState on and arms the next action,
 * whose end calls nextStep() again. Tilt readings, from the device or the simulator's slider, pass
 * through onAccelerometer() to fillBowl(), which turns the pot and raises the jam while pActive is
 * set. The lid and the stickers share the drag rules of onTouchObject(), which hold only during
 * their own step.
 */
#include "specialgames/cookjam/fillbote.hpp"

#include "core/booksystem/scenelayer.hpp"
#include "core/libs/instructions/accelerometer.hpp"
#include "core/libs/instructions/drag.hpp"
#include "core/libs/particledesigner.hpp"
#include "engine/input/input.hpp"
#include "specialgames/common/snap.hpp"
#include "specialgames/common/tiltslider.hpp"
#include "specialgames/cookjam/fruits.hpp"

namespace daybook::cookjam {
namespace {

constexpr double kLeastAngle = -10;
constexpr double kMostAngle = 110;
constexpr double kPouringAngle = 40;
constexpr Vec2 kSpout{150, -100};
constexpr Vec2 kTiltHint{1100, 700};
constexpr const char* kPourSound = "liquid";

// Amounts, at one to each reading of the tilt.
constexpr int kHintAmount = 20;
// The count starts at -40 and must exceed this, so the jar takes 191 pouring readings. The hint
// goes at the 61st, when the count reaches 21.
constexpr int kFullAmount = 150;

// From the position of the jar's front.
constexpr Vec2 kMouth{-60, -170};
constexpr Vec2 kLabelSpot{-60, -30};

} // namespace

void FillBote::create() {
    pFruitId = params<JamParams>().fruitId.value_or("strawberry");
    // A local that only builds the layout. What later steps need is kept in fields before it goes.
    SceneLayer layer(app());
    pLayer = layer.buildFromFile(view(), kFolder.image("fillbote.xml"), kFolder.images());
    pPot = layer.group("pot");
    pJarFront = layer.group("moldefront");
    const auto lid = layer.item("tapabote");
    pLid = lid->pDisplayGroup;
    pLidGoal = {lid->pItemXML.requireNumber("finalleft"), lid->pItemXML.requireNumber("finaltop")};

    sounds().preload(kPourSound, kFolder.sound("stir.mp3"));
    pEmitter = newEmitter(*pPot, kSpout, kFolder.image("jamemitter.json"),
                          {.color = juiceColor(pFruitId), .textureFolder = kFolder.images()});
    pEmitter->stop();
    layer.group("bowl_front")->toFront();
    addJam(*layer.group("molde"));
    if (engine().device().isSimulator())
        createAccelerometerSimulator();
    addCharacter(kDad);
    addSpeechButton({"makejam_pourjam.mp3"});
}

void FillBote::addJam(Group& jar) {
    pJam = jar.add<Image>(kFolder.image(pFruitId + "texture.png"), Size{270, 335});
    pJarFront->toFront();
    pJam->setMask(kFolder.image("jammask.png"));
    // Needs the mask set above. So small a level flattens the mask to almost nothing, and the jar
    // looks empty at first.
    setJamLevel(0.00001);
}

void FillBote::createAccelerometerSimulator() {
    addTiltSlider(*pLayer, {.onMove = [this](Vec2 shift) { gGravityY = gravityOf(shift); }});
    // The slider reports only when it moves, so its last value is fed in again at every frame. A
    // disc held still thus goes on pouring.
    onFrame([this] { onAccelerometer(gGravityY); });
}

void FillBote::didShow() {
    playSpeech();
    nextStep();
}

void FillBote::nextStep() {
    switch (pState) {
    case State::Init:
        // In each case the state moves on before anything is armed, because the drag rules compare
        // pState with the step they belong to.
        pState = State::Pouring;
        pActive = true;
        characterToFront();
        showHint(newAccelerometerHint(*pLayer, {TiltAnimation::Rotation, kTiltHint}));
        // This listener is not taken away after the pouring; pActive is what makes later readings
        // do nothing.
        listen(engine().input().tilted, [this](const Tilt& tilt) { onAccelerometer(tilt.gravity.y); });
        break;
    case State::Pouring:
        pState = State::Lid;
        speak("makejam_top.mp3");
        celebrateAtJar();
        armLid();
        break;
    case State::Lid:
        pState = State::Sticker;
        speak("makejam_label.mp3");
        celebrateAtJar();
        dropStickers();
        break;
    case State::Sticker:
        pState = State::Final;
        celebrateAtJar();
        sounds().directPlayVoiceOff("makejam_end.mp3");
        after(4s, [this] { endGame(); });
        break;
    case State::Final: break;
    }
}

void FillBote::celebrateAtJar() {
    celebrate(*pLayer, pJarFront->position + kMouth);
}

void FillBote::onAccelerometer(double gravityY) {
    // A gravity of -0.5, the left end of the default slider, gives 90 degrees. Pouring starts once
    // gravity falls below about -0.22, which is 40 degrees.
    fillBowl(-gravityY * 180);
}

void FillBote::fillBowl(double angle) {
    if (!pActive)
        return;
    pPot->rotation = std::clamp(angle, kLeastAngle, kMostAngle);
    // The emitter is a child of the pot and turns with it. The opposite angle keeps the stream's
    // direction the same on the screen.
    pEmitter->rotation = -pPot->rotation;
    // Exactly 40 degrees does not pour yet. Every reading at or below it stops the sound and the
    // stream again.
    if (pPot->rotation <= kPouringAngle)
        return stopStream();

    pEmitter->start();
    playToolSound(kPourSound);
    // While the count is 0 or less the stream runs but the jar stays empty. After that 75 gives
    // half a jar, and 150 a full one.
    if (++pAmount > 0)
        setJamLevel(static_cast<double>(pAmount) / kFullAmount);
    if (pAmount > kFullAmount)
        putPotAway();
    else if (pAmount > kHintAmount)
        dismissHint();
}

/// The mask's lower edge stays on that of the jam.
void FillBote::setJamLevel(double level) {
    pJam->mask.scale.y = level;
    // Scaling works about the middle, so the mask is also moved down by half of what it lost. At
    // level 0.5 with a jam 335 high that is 83.75; at level 1 it is 0.
    pJam->mask.position.y = (1 - level) * pJam->height / 2;
}

void FillBote::stopStream() {
    sounds().stopFX();
    pEmitter->stop();
}

void FillBote::putPotAway() {
    // Cleared first, so that readings during the tweens neither turn the pot nor end the pouring a
    // second time.
    pActive = false;
    stopStream();
    praise();
    pPot->to({.rotation = 0, .time = 300ms, .delay = 500ms});
    // The pot stands upright again after 800 ms, and leaves between 1500 and 2000 ms. Only then
    // does the lid's step begin.
    tween(*pPot, {.x = -pPot->size().width,
                  .time = 500ms,
                  .delay = 1500ms,
                  .easing = easing::inQuad,
                  .onComplete = [this] { nextStep(); }});
}

void FillBote::armLid() {
    dragAndSnap(*pLid, onTouchObject(pLidGoal, State::Lid));
    showHint(newDragHint(*pLayer, {.from = pLid->position, .to = pLidGoal}));
}

void FillBote::dropStickers() {
    Vec2 home{366, 280};
    Duration delay = 0ms;
    for (const std::string fruitId : kFruitIds) {
        const auto sticker =
            pLayer->addAt<Image>({home.x, -200}, kFolder.image(fruitId + "sticker.png"), Size{169, 146});
        sticker->to({.y = home.y, .time = 400ms, .delay = delay, .easing = easing::outQuad});
        // The home is passed in because the sticker is still above the screen at this point. The
        // three homes are at x 366, 666 and 966.
        dragAndSnap(*sticker, onDragSticker(fruitId, home));
        home.x += 300;
        delay += 100ms;
    }
}

Snap FillBote::onTouchObject(Vec2 goal, State during) {
    return {.goal = goal,
            .when = [this, during] { return pState == during; },
            .onGrab = [this] { characterToFront(); },
            .onMove = [this] { dismissHint(); },
            .onAccept = [this] { praise(); },
            .onArrive = [this] { nextStep(); }};
}

Snap FillBote::onDragSticker(const std::string& fruitId, Vec2 home) {
    Snap snap = onTouchObject(pJarFront->position + kLabelSpot, State::Sticker);
    snap.home = home;
    // Whether this is the right label is settled when the stickers are made, as pFruitId no longer
    // changes. A wrong one is refused at each try.
    snap.isWanted = [this, isChosen = fruitId == pFruitId] {
        if (!isChosen)
            refuse();
        return isChosen;
    };
    return snap;
}

} // namespace daybook::cookjam
