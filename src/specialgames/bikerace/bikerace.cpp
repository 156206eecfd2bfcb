/*
 * Runs the race from the start button to the end of the game. The button starts three timed words,
 * and the fading of the last one calls `setOff`, which starts the frame callback, the computers'
 * strokes and the hint. Strokes from either side only push a bike's `Ride`; `enterFrame` turns
 * them into movement and looks for a winner. `pRaceStopped` gates presses, strokes and frames
 * alike, so `finish` halts everything by setting it.
 */
#include "specialgames/bikerace/bikerace.hpp"

#include "core/commonresources.hpp"
#include "core/displayextensions/advancedtext.hpp"
#include "core/displayextensions/elasticbutton.hpp"
#include "core/libs/instructions/tap.hpp"
#include "core/look.hpp"
#include "engine/base/log.hpp"
#include "engine/display/shapes.hpp"

namespace daybook::bikerace {
namespace {

constexpr double kPedalsFromBottom = 110;
constexpr Vec2 kFaceToPedal{550, 0};
constexpr Size kFaceSize{175, 170};
constexpr Size kPlayButtonSize{300, 300};
constexpr Color kCurtain = kBlack.withAlpha(0.8);

constexpr Vec2 kWordOffset{0, -30};
constexpr double kWordFontSize = 150;
constexpr Color kWordColor = Color::hex(0xf5aa00);
constexpr TextStroke kWordOutline{Color::hex(0x872b10), 3};
constexpr Duration kWordInterval = 1500ms;
constexpr Duration kWordGrowsAt = 100ms;
constexpr Duration kWordGrowTime = 500ms;
constexpr Duration kWordFadesAt = 800ms;
constexpr Duration kWordFadeTime = 100ms;

constexpr int kRideChannel = 17;
constexpr int kHintedPresses = 10;
constexpr double kSpringsPerBeat = 1.5;
constexpr Duration kGlideTime = 2000ms;
constexpr Duration kEndDelay = 3000ms;

} // namespace

void BikeRace::create() {
    beginGame();
    // The order of adding sets what covers what: the landscape lies behind, then come the bikes
    // from the far lane to the near one, and the pedals and the start screen lie on top.
    pLandscape = view().add<Landscape>();
    pComputer2 = view().add<Bike>(kFarLane);
    pUser = view().add<Bike>(kUserLane);
    pComputer1 = view().add<Bike>(kNearLane);

    const Vec2 face{screen().center().x, screen().height() - kPedalsFromBottom};
    pLeftButton = addPedal(kLeftPedal, face - kFaceToPedal);
    pRightButton = addPedal(kRightPedal, face + kFaceToPedal);
    view().addAt<Image>(face, kFolder.image("face.png"), kFaceSize);
    addStartScreen();
    addSpeechButton({"bikerace.mp3"});
}

void BikeRace::didShow() {
    playSpeech();
}

Ref<PedalButton> BikeRace::addPedal(int id, Vec2 at) {
    const auto pedal = view().addAt<PedalButton>(at, id);
    pedal->onTouch([this, &button = *pedal](const Touch& touch) { onTapButton(button, touch); });
    return pedal;
}

void BikeRace::addStartScreen() {
    Group& startScreen = *view().addAt<Group>(screen().center());
    startScreen.add<Rect>(screen().content, kCurtain);
    newElasticButton(startScreen, {}, kPlayButtonFile, kPlayButtonSize, [this, &startScreen] {
        startScreen.remove();
        startRace();
        // The first count is not spoken until 100 ms later, so this silences the speech from
        // `didShow` and not the count.
        sounds().stopVoiceOff();
    });
}

void BikeRace::startRace() {
    countDown(1, "READY");
    countDown(2, "STEADY");
    countDown(3, "GO!", [this] { setOff(); });
}

// All three words are made at once and wait, unseen, for their turn. Number 3 has a turn of 3000
// ms: it grows from 3100 to 3600 ms, fades from 3800 to 3900 ms, and then `onFaded` sets the bikes
// off.
void BikeRace::countDown(int number, const std::string& word, Callback onFaded) {
    const auto text = newAdvancedText(view(), screen().center() + kWordOffset,
                                      {.text = word,
                                       .style = {.font = "ComicRelief-Bold", .fontSize = kWordFontSize},
                                       .color = kWordColor,
                                       .stroke = kWordOutline});
    text->alpha = 0;
    text->setScale(kVanished);

    const Duration turn = (number - 1) * kWordInterval;
    const auto sayIt = [this, number] {
        sounds().directPlayVoiceOff(fmt::format("bikerace_count{}.mp3", number));
    };
    text->to({.scale = 1,
              .alpha = 1,
              .time = kWordGrowTime,
              .delay = turn + kWordGrowsAt,
              .easing = easing::outQuad,
              .onStart = sayIt});
    text->to(
        {.alpha = 0, .time = kWordFadeTime, .delay = turn + kWordFadesAt, .onComplete = std::move(onFaded)});
}

void BikeRace::setOff() {
    // This has to come before `tryToPedal`, which returns without arming its timer while the race
    // is stopped.
    pRaceStopped = false;
    onFrame([this] { enterFrame(); });
    tryToPedal(*pComputer1);
    tryToPedal(*pComputer2);
    for (const auto& bike : bikes())
        bike->setOff();
    pRideSound =
        audio().play(*this, kFolder.sound("bikeride.mp3"), {.channel = kRideChannel, .loops = kForever});
    startGalleyBeats();
}

void BikeRace::startGalleyBeats() {
    pBeat = {};
    showHint(newTapHint(view(), expectedPedal()));
}

void BikeRace::nextGalleyBeat() {
    if (pHint)
        pHint->position = expectedPedal();
}

Vec2 BikeRace::expectedPedal() const {
    return (pBeat.pCurrentButton == kLeftPedal ? pLeftButton : pRightButton)->position;
}

void BikeRace::onTapButton(PedalButton& button, const Touch& touch) {
    if (pRaceStopped || !touch.began())
        return;
    // Presses are counted while the hint is up, wrong pedals included. The first ten leave it
    // standing and the eleventh dismisses it.
    if (pHint && ++pPresses > kHintedPresses)
        dismissHint();
    // A wrong pedal gives no push and leaves the expected one as it was, so hammering on one pedal
    // moves the bike just once.
    if (button.pId != pBeat.pCurrentButton) {
        engine().log().print("wrong button");
        return;
    }

    engine().log().print("{}", button.pId);
    audio().play(kFolder.sound(fmt::format("pedal{}.mp3", button.pId)));
    // With a rhythm of 1000 ms the flash is given about 667 ms.
    button.flash(pBeat.pRythm / kSpringsPerBeat);
    pBeat.pCurrentButton = button.pId == kLeftPedal ? kRightPedal : kLeftPedal;
    // The hint reads the expected pedal from `pBeat`, so it can move only after the switch above.
    nextGalleyBeat();
    pUser->pRide.push(kUserForce);
}

// Each stroke arms the next after a random pause, until the race stops. The force depends on
// whether this bike is ahead of the child's at that moment.
void BikeRace::tryToPedal(Bike& bike) {
    if (pRaceStopped)
        return;
    bike.pRide.push(computerForce(random(), bike.position.x > pUser->position.x));
    bike.pTimer.replace(bike.after(computerPause(random()), [this, &bike] { tryToPedal(bike); }));
}

void BikeRace::enterFrame() {
    if (pRaceStopped)
        return;
    // The line moves before the bikes are tested against it, so each test uses this frame's
    // position.
    pLandscape->scroll();
    for (const auto& bike : bikes()) {
        bike->advance();
        // The first bike found past the line wins, and those after it in the list do not advance
        // in this frame.
        if (pLandscape->isPastFinish(bike->front()))
            return finish(*bike);
    }
}

void BikeRace::finish(Bike& winner) {
    dismissHint();
    // From here `enterFrame` no longer writes the bikes' positions, which leaves the winner's x to
    // the glide below.
    pRaceStopped = true;
    winner.win();
    for (const auto& bike : bikes())
        if (bike->pId != winner.pId)
            bike->lose();

    const GameResult result{.defeat = winner.pId != pUser->pId};
    // The winner glides to its right bound in 2 s, the bell rings there, and the game ends 3 s
    // later. The sound of the ride lasts until the bell.
    winner.to({.x = winner.pRide.pRightBound,
               .time = kGlideTime,
               .easing = easing::outQuad,
               .onComplete = [this, result] { ringBell(result); }});
    audio().play(commonSound("crowd.mp3"));
}

void BikeRace::ringBell(GameResult result) {
    pRideSound.cancel();
    audio().play(kFolder.sound("ring.mp3"));
    after(kEndDelay, [this, result] { endGame(result); });
}

} // namespace daybook::bikerace
