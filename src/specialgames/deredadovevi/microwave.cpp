/*
 * A tap on the start key shuts the door and starts a timer that ticks once a second; a tick cooks
 * the food in pOven and takes a second off the clock. The run ends when the clock reaches zero or
 * the key is tapped again, and both ways open the door and go through stopCooking(). Meanwhile the
 * frame handler reads pCookedSeconds, the length of the present run, to shake the food and later
 * burst it. Whether pClosedDoor is visible doubles as the record of whether a run is on.
 */
#include "specialgames/deredadovevi/microwave.hpp"

#include "core/commonresources.hpp"
#include "core/displayextensions/elasticbutton.hpp"
#include "specialgames/common/splash.hpp"
#include "specialgames/deredadovevi/effects.hpp"

#include <algorithm>

namespace daybook::kitchen {
namespace {

/// From the middle of the screen.
constexpr Vec2 kOven{100, 90};
constexpr Size kBackButtonSize{182, 83};

constexpr int kMostTime = 60;
constexpr double kCookingTimeASecond = 10;
// Seconds of a run
constexpr int kSmokesAfter = 5;
constexpr int kTremblesAfter = 10;
constexpr int kBurstsFrom = 17;

} // namespace

void Microwave::buildAppliance() {
    for (const char* sound :
         {"microwaveopen.mp3", "microwaveclose.mp3", "microwave.mp3", "microwavebell.mp3", "beep.mp3"})
        pSounds.push_back(audio().load(kFolder.sound(sound)));

    addImage("microwave/background.png", {}, kDesignCanvas);
    const Vec2 oven = addImage("microwave/microwave.png", kOven, {693, 476})->position;
    addKey("startstop", 140, [this] { onTapMicroWave(); });
    addKey("minus", 60, [this] { addSeconds(-kTimeStep); });
    addKey("plus", -20, [this] { addSeconds(kTimeStep); });
    pOpenedDoor = addImage("microwave/openeddoor.png", kOven + Vec2{-554, -15}, {461, 492});
    pClosedDoor = addImage("microwave/closeddoor.png", kOven + Vec2{-78, -11}, {566, 455});
    pClosedDoor->visible = false;

    const TextStyle digits{.font = "Open24DisplaySt", .fontSize = 40, .forceOriginalFont = true};
    pTimeText = view().addAt<Text>(oven + Vec2{243, -148}, "", digits, Color::hex(0xe82020));
    updateTimeText();
    pSmoke = addSmoke(screen().center());
    pSmoke->stop();
}

void Microwave::addKey(const char* name, double y, Callback onTap) const {
    const auto key = view().addAt<TouchArea>(screen().center() + kOven + Vec2{248, y}, Size{130, 75});
    key->name = name;
    key->onTap([onTap = std::move(onTap)] {
        onTap();
        return true;
    });
}

// Makes the group that createSplash() draws into, so no food may burst before this has run. The
// mask confines the stains to its own shape.
void Microwave::onDishInside() {
    toFront(pOpenedDoor, pClosedDoor, pSmoke);
    pSplashes = view().add<Group>();
    pSplashes->setMask(kFolder.image("microwave/microwavemask.png"));
    pSplashes->mask.position = screen().center();
}

Ref<DisplayObject> Microwave::addBackButton(Callback onPress) {
    const Vec2 at{screen().width() - app().gWideScreenCorrection - kBackButtonSize.width / 2, 50};
    return newElasticButton(view(), at, kBackButtonFile, kBackButtonSize, std::move(onPress));
}

void Microwave::takeIn(Food& food, std::optional<Vec2> from, bool) {
    const Vec2 rest =
        pClosedDoor->position + Vec2{random().between(1, 200) - 100, random().between(1, 30) + 115};
    // The anchor moves to the foot first, because rest is where the foot stands. The handle from
    // bringIn() tells onEnterFrame() that the food is still on its way.
    food.anchor = {0.5, 1};
    food.rotation = 0;
    pOven.push_back({food, rest, bringIn(food, from, rest)});
    arrangeZIndex();
}

void Microwave::arrangeZIndex() {
    // Raising the portions in sorted order puts the deepest value in front. The stable sort keeps
    // food of equal depth from swapping places when more arrives. Time, smoke, doors and shelf are
    // raised afterwards, or the food would cover them.
    std::stable_sort(pOven.begin(), pOven.end(),
                     [](const Portion& a, const Portion& b) { return a.depth() < b.depth(); });
    for (const Portion& portion : pOven)
        portion.food->toFront();
    toFront(pTimeText, pSmoke, pClosedDoor, pOpenedDoor);
    shelf().toFront();
}

void Microwave::willHide() {
    Appliance::willHide();
    destroyTimer();
}

void Microwave::destroy() {
    // Leaving in mid-run cancels the timer without going through stopCooking(), so the loop begun
    // by startCooking() is ended here.
    audio().stop(kLoopChannel);
}

// The door and the timer

void Microwave::onTapMicroWave() {
    if (pClosedDoor->visible) {
        openDoor();
        stopCooking();
    } else {
        // The door comes first: setDoor() cancels pTimer, and would kill the timer of a run
        // already started.
        closeDoor();
        startCooking();
    }
}

void Microwave::setDoor(bool isClosed, const char* sound) {
    destroyTimer();
    playSound(engine(), sound);
    pClosedDoor->visible = isClosed;
    pOpenedDoor->visible = !isClosed;
    toFront(pTimeText, pSmoke);
}

void Microwave::addSeconds(int seconds) {
    playSound(engine(), "beep.mp3");
    // The keys work during a run too. The limit holds for the time left, not for the whole run:
    // with 55 left, plus gives 60, however long the food has cooked.
    pTime = std::clamp(pTime + seconds, kTimeStep, kMostTime);
    updateTimeText();
}

void Microwave::updateTimeText() const {
    pTimeText->setText(fmt::format("{:02}:{:02}", pTime / 60, pTime % 60));
}

void Microwave::startCooking() {
    if (pTime <= 0)
        pTime = kTimeStep;
    pCookedSeconds = 0;
    playLoop("microwave.mp3");
    pTimer.replace(every(1s, [this] { timeGoesBy(); }));
    pSmoke->stop();
}

void Microwave::timeGoesBy() {
    ++pCookedSeconds;
    for (const Portion& portion : pOven)
        ObjectHelper::modifyProperty(*portion.food, &CookingRecord::cookingtime, kCookingTimeASecond);
    // At zero the clock is set back to 10 before the text is updated, so 00:00 is not shown. A run
    // stopped by a tap keeps its remaining time for the next one.
    if (--pTime == 0) {
        openDoor();
        stopCooking();
        pTime = kTimeStep;
    }
    updateTimeText();
}

void Microwave::stopCooking() {
    destroyTimer();
    audio().stop(kLoopChannel);
    playSound(engine(), "microwavebell.mp3");
    // Must be read before the reset below. A run of 5 seconds leaves no smoke, one of 6 does,
    // unless all the food has burst. The smoke lasts until the next run starts.
    if (!pOven.empty() && pCookedSeconds > kSmokesAfter)
        pSmoke->start();
    pCookedSeconds = 0;
}

// Too long inside

void Microwave::onEnterFrame() {
    // Runs from 0, up to ten seconds, to 7, from seventeen on. At 13 seconds it is 3, so a draw of
    // 8 shifts the food by (8 - 5) * 3 / 3 = 3. Since stopCooking() clears the count, the food
    // then stands still at rest.
    const int violence = std::clamp(pCookedSeconds, kTremblesAfter, kBurstsFrom) - kTremblesAfter;
    const auto tremble = [&] { return violence > 0 ? (random().between(1, 10) - 5) * violence / 3.0 : 0; };
    // Food still gliding in from the shelf keeps to its way, or it would leap to its place.
    for (auto portion = pOven.rbegin(); portion != pOven.rend(); ++portion) {
        const auto& [food, rest, glide] = *portion;
        if (glide)
            continue;
        food->position = rest + Vec2{tremble(), tremble()};
        if (pCookedSeconds >= kBurstsFrom && random().percentBelow(15)) {
            createSplash(food->juice(), rest);
            ObjectHelper::destroyObject(food);
        }
    }
    // Burst food leaves an empty reference behind. It is removed only here, as erasing inside the
    // loop would upset the iterators.
    std::erase_if(pOven, [](const Portion& portion) { return !portion.food; });
}

void Microwave::createSplash(Color color, Vec2 at) const {
    const Splash splash{kFolder, color};
    splash.stain(*pSplashes, at, at + Vec2{random().between(1, 100) - 50, -random().between(1, 200)});
    splash.playSplat(engine());
    splash.burst(*pSplashes, at);
    pSplashes->toFront();
}

} // namespace daybook::kitchen
