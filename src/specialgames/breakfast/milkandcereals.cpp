/*
 * Runs the pouring stage around one chosen recipient and one tilt angle. A tap sends the previous
 * choice home and moves the new one over the bowl; on arrival it becomes active, and while it
 * stays so every frame turns it to the tilt angle and pours from it. Milk passes through a delay
 * before it counts in the bowl, while cereal falls piece by piece on a timer. The angle comes from
 * the tilt sensor or, in the simulator, from a slider. Enough of both foods brings up the play
 * button.
 */
#include "specialgames/breakfast/milkandcereals.hpp"

#include "core/commonresources.hpp"
#include "core/libs/instructions/accelerometer.hpp"
#include "core/libs/instructions/drag.hpp"
#include "core/libs/particledesigner.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "specialgames/common/tiltslider.hpp"

namespace daybook::breakfast {

// Kept out of the unnamed namespace, because the header declares it for Recipient's reference.
struct RecipientKind {
    struct Shape {
        Size size;
        /// Its pivot over the bowl, from the centre of the screen.
        Vec2 activePlace;
        /// From the centre of its picture.
        Vec2 spout;
    };

    const char* name;
    Shape shape;
    /// What it holds: milk, or else the cereal numbered `pId`.
    std::optional<Milk> milk;
    int pId;
};

namespace {

constexpr RecipientKind::Shape kCarton{{207, 382}, {-40, -110}, {45, -140}};
constexpr RecipientKind::Shape kBox{{270, 324}, {-10, -170}, {100, -140}};
// Recipients keep references into this table, so it must outlive them; its order also sets their
// places on the shelf.
constexpr RecipientKind kRecipients[] = {{"milkbox1", kCarton, Milk::Chocolate, 1},
                                         {"milkbox2", kCarton, Milk::Plain, 2},
                                         {"cerealsbox1", kBox, {}, 1},
                                         {"cerealsbox2", kBox, {}, 2},
                                         {"cerealsbox3", kBox, {}, 3},
                                         {"cerealsbox4", kBox, {}, 4}};

constexpr double kShelvedScale = 0.4;
constexpr Duration kMoveTime = 300ms;
constexpr double kMostTilt = 120;
constexpr double kPouringTilt = 90;
constexpr Vec2 kTiltHint{666, 600};
constexpr int kHintFrames = 100;

/// How long the stream takes to reach the bowl, and its tail to run out.
constexpr Duration kStreamFallTime = 800ms;
constexpr Duration kStreamTailTime = 500ms;
constexpr Duration kPieceInterval = 100ms;
constexpr const char* kLiquidSound = "liquid";
constexpr int kCerealSounds = 4;

constexpr int kTooFewPieces = 20;
constexpr double kTooLittleMilk = 0.7;

/// Two to a row, the first of them on the right.
Vec2 homeOf(int index, Vec2 shelf) {
    // Half the shelved width is added because the pivot is on the right edge. Carton 0 gets x =
    // 175 + 41.4 + 70 = 286.4, which centres its picture 245 to the right of `shelf`.
    const double halfWidth = kRecipients[index].shape.size.width * kShelvedScale / 2;
    return shelf + Vec2{175 + halfWidth + (index % 2 == 0 ? 70 : -70), -190 + 180 * (index / 2)};
}

std::string cerealSound(int number) {
    return fmt::format("cereal{}", number);
}

} // namespace

// Cartons and boxes

MilkAndCereals::Recipient::Recipient(Engine& engine, const RecipientKind& kind, Vec2 home)
    : Group(engine), pKind(kind), pHome(home) {
    position = home;
    setScale(kShelvedScale);
    // Shifts the pictures left by half their width, which puts the pivot on the right edge. Back,
    // stream and front are added in that order, so the stream shows between the two pictures.
    const Vec2 center{-kind.shape.size.width / 2, 0};
    pBackImage = addAt<Image>(center, kFolder.image(fmt::format("{}.png", kind.name)), kind.shape.size);
    if (kind.milk) {
        const auto color = kind.milk == Milk::Chocolate ? std::optional(kChocolate) : std::nullopt;
        pEmitter = newEmitter(*this, center + kind.shape.spout, kFolder.image("milkparticle.json"),
                              {.color = color, .textureFolder = kFolder.images()});
        pEmitter->stop();
    }
    pFrontImage = addAt<Image>(center, kFolder.image(fmt::format("{}front.png", kind.name)), kind.shape.size);
    pFrontImage->visible = false;
}

void MilkAndCereals::Recipient::goHome() {
    stopPouring();
    pActive = false;
    pFrontImage->visible = false;
    // A trip still under way would set pActive on arrival, so its tween has to go before the one
    // home starts.
    cancelTweens();
    to({.position = pHome,
        .scale = kShelvedScale,
        .rotation = 0,
        .time = kMoveTime,
        .easing = easing::outQuad});
}

void MilkAndCereals::Recipient::stopPouring() {
    pTimer.cancel();
    pEmitterActive = false;
    if (pEmitter)
        pEmitter->stop();
}

// Building

void MilkAndCereals::create() {
    engine().physics().setGravity(kGravity);
    addBackground();
    const Vec2 shelf = addShelf();
    // Comes before addRecipients, which puts the recipients into the bowl's own groups.
    pBowl = view().add<Bowl>(screen().center() + Vec2{240, 240});
    addRecipients(shelf);
    pFrontBar = addFrontBar();

    sounds().preload(kLiquidSound, kFolder.sound(fmt::format("{}.mp3", kLiquidSound)));
    for (int number = 1; number <= kCerealSounds; ++number)
        sounds().preload(cerealSound(number), kFolder.sound(fmt::format("{}.mp3", cerealSound(number))));
    loadSound(kGameCompletedSound);

    addCharacter(kZindle);
    addPlayButton(screen().center().y - 110, kSetTheTableScene);
    pHint =
        newDragHint(view(), {.from = homeOf(0, shelf), .to = screen().center(), .duration = kDragHintTime});
    if (engine().device().isSimulator())
        addSlider();
    listen(engine().input().tilted, [this](const Tilt& tilt) { onAccelerometer(tilt); });
    onFrame([this] { onEnterFrame(); });
    addSpeechButton({"breakfast_cereals.mp3"});
}

void MilkAndCereals::didShow() {
    playSpeech();
    pHint->startAnimation();
}

void MilkAndCereals::addRecipients(Vec2 shelf) {
    for (int index = 0; const RecipientKind& kind : kRecipients) {
        Recipient& recipient = *pBowl->pInside->add<Recipient>(kind, homeOf(index++, shelf));
        // A box's front has to cover the pieces, so it leaves the box for the group above them;
        // pourCereal then moves it by hand.
        if (!kind.milk)
            pBowl->pOverPieces->insert(*recipient.pFrontImage);
        recipient.onTouch([this, &recipient](const Touch& touch) {
            if (touch.began() && !recipient.pActive)
                onTapRecipient(recipient);
        });
    }
}

void MilkAndCereals::addSlider() {
    static constexpr double kTravel = 200;
    const Vec2 rest{fromRight(50), 200};
    const auto turn = [this](Vec2 shift) {
        pTiltAngle = shift.y / kTravel * kMostTilt;
        if (Recipient* active = getActiveRecipient())
            active->rotation = pTiltAngle;
    };
    pSlider = addTiltSlider(
        view(), {.rest = rest, .track = {rest.x, rest.y, rest.x, rest.y + kTravel}, .onMove = turn});
}

// Choosing and tilting

void MilkAndCereals::onAccelerometer(const Tilt& tilt) {
    // A gravity.y of -0.5 gives 90 degrees; from about -0.67 on the angle stays at 120, and
    // positive values give 0.
    pTiltAngle = std::clamp(-tilt.gravity.y * 180, 0.0, kMostTilt);
}

void MilkAndCereals::onTapRecipient(Recipient& recipient) {
    // Also one that is still on its way, or two would end up over the bowl.
    if (pChosen)
        pChosen->goHome();
    pChosen = recipient;

    if (pHint) {
        showHint(newAccelerometerHint(view(), {TiltAnimation::Rotation, kTiltHint}));
        pAmount = 0;
    }
    // The recipient may be on its way home, perhaps sent there just above when a moving one is
    // tapped again.
    recipient.cancelTweens();
    recipient.to({.position = screen().center() + recipient.pKind.shape.activePlace,
                  .scale = 1,
                  .rotation = pTiltAngle,
                  .time = kMoveTime,
                  .easing = easing::outQuad,
                  .onComplete = [&recipient] { recipient.pActive = true; }});
    recipient.toFront();
    raiseControls();
}

// Null while the chosen one is still moving, so nothing pours on the way.
MilkAndCereals::Recipient* MilkAndCereals::getActiveRecipient() const {
    return pChosen && pChosen->pActive ? pChosen.get() : nullptr;
}

// Pouring

void MilkAndCereals::onEnterFrame() {
    Recipient* active = getActiveRecipient();
    if (!active)
        return;
    active->rotation = pTiltAngle;
    active->pFrontImage->visible = true;
    if (pHint && ++pAmount >= kHintFrames)
        dismissHint();

    if (active->pKind.milk)
        pourMilk(*active);
    else
        pourCereal(*active);
    pBowl->advance(active->pEmitterActive);

    // Needs at least 21 pieces and more than 0.7 of milk, about 40 frames of pouring from 0.5.
    // Making the button visible stops this from running again.
    if (!pPlayButton->visible && pBowl->piecesMade() > kTooFewPieces && pBowl->milkLevel() > kTooLittleMilk) {
        pPlayButton->visible = true;
        showPlayButton();
    }
    raiseControls();
}

void MilkAndCereals::pourMilk(Recipient& carton) {
    // The stream keeps its direction while the carton turns.
    carton.pEmitter->rotation = -pTiltAngle;

    // Tilting back within the 800 ms cancels the timer, so no milk lands. The tail of 500 ms is
    // shorter than the fall, so the last stopFX queued here comes before the sound of a new
    // stream.
    if (pTiltAngle <= kPouringTilt) {
        carton.stopPouring();
        after(kStreamTailTime, [this] { sounds().stopFX(); });
    } else if (carton.pEmitterActive) {
        playToolSound(kLiquidSound);
        pBowl->pour(*carton.pKind.milk);
    } else if (!carton.pTimer) {
        carton.pEmitter->start();
        carton.pTimer = after(kStreamFallTime, [this, &carton] {
            playToolSound(kLiquidSound);
            carton.pEmitterActive = true;
        });
    }
}

void MilkAndCereals::pourCereal(Recipient& box) {
    // The front lies in another group and does not follow the box, so its angle and place are
    // copied each frame.
    box.pFrontImage->rotation = box.rotation;
    box.pFrontImage->position = box.pBackImage->localToContent();
    // The timer keeps a second piece from being queued beside a pending one. Tilting back lets the
    // pending piece fall; only goHome drops it.
    if (pTiltAngle > kPouringTilt && !box.pTimer)
        box.pTimer = after(kPieceInterval, [this, &box] { createCereal(box); });
}

void MilkAndCereals::createCereal(const Recipient& box) {
    pBowl->addPiece(box.pKind.pId, box.pBackImage->localToContent(box.pKind.shape.spout));
    after(1ms * random().between(1, 300),
          [this] { sounds().playFX(cerealSound(random().between(1, kCerealSounds))); });
}

void MilkAndCereals::raiseControls() const {
    // The knob stays above the pouring, but once the button grows over it, the button is what comes next.
    if (pSlider)
        pSlider->toFront();
    pPlayButton->toFront();
    pFrontBar->toFront();
    characterToFront();
    hintToFront();
}

} // namespace daybook::breakfast
