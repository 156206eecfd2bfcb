/*
 * Runs a game that lasts as long as a lullaby. After the play button createSheep() sends in one
 * sheep after another, and onEnterFrame() moves them. If the song completes, audioListener()
 * brings the game to its end; if a sheep meets the fence first, crash() breaks off the song and
 * leads to a restart. Both set pGameFinished, after which taps make no sheep jump, and replace
 * pTimer, which holds the next sheep, so no more arrive.
 */
#include "specialgames/sheepcounting/sheepcounting.hpp"

#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "core/booksystem/sceneitems/progressbar.hpp"
#include "core/booksystem/scenelayer.hpp"
#include "core/libs/instructions/tap.hpp"
#include "specialgames/reloadscene.hpp"
#include "specialgames/sheepcounting/sheep.hpp"

namespace daybook::sheepcounting {
namespace {

constexpr Vec2 kHintOffset{0, -50};
constexpr int kShortestGapMs = 3000;
constexpr int kLongestGapMs = 5000;
constexpr Duration kBleatDelay = 500ms;
constexpr Duration kRestartDelay = 3000ms;
constexpr Duration kEndDelay = 4500ms;

} // namespace

void SheepCounting::create() {
    logGameStart();
    SceneLayer layer(app());
    pLayer = layer.buildFromFile(view(), kFolder.image("sheepcounting.xml"), kFolder.images());
    pPlayButton = layer.item<ElasticButtonItem>("playbutton");
    pSleeper = layer.group<SpineObject>("sleepingquillet");
    pFrontGround = layer.group("frontground");
    pProgressBar = layer.item<ProgressBar>("progressbar");

    addVeil();
    pSleeper->setAnimation(0, "sleep", true);
    pProgressBar->reset();
    const auto load = [this](const char* file) { return audio().load(kFolder.sound(file)); };
    pSounds = {load("lullaby.mp3"), load("scratch.mp3"), load("bah.mp3"),   load("bramseysleep.mp3"),
               load("boing.mp3"),   load("sh.mp3"),      load("farmer.mp3")};
    addSpeechButton({"countsheeps_intro.mp3"});
}

void SheepCounting::addVeil() {
    pVeil = pLayer->add<Group>();
    pVeil->addAt<Rect>(kDesignCanvas.center(), Size{1333, 960}, kBlack)->alpha = 0.8;
    // Moved into the veil, the button lies above the dark and goes away with it.
    pVeil->insert(*pPlayButton->pDisplayGroup);
}

void SheepCounting::didShow() {
    if (params<RestartParams>().isFirst)
        playSpeech();
    onFrame([this] { onEnterFrame(); });
    pPlayButton->setCallback([this] { onPlayButton(); });
}

void SheepCounting::onPlayButton() {
    // A finger that was still on the button as the veil went would otherwise start a second song.
    pPlayButton->setCallback(nullptr);
    // It has no place yet: createSheep() puts it on the first sheep, so it must exist by then.
    pHint = newTapHint(*pLayer, Vec2{});
    pVeil->visible = false;
    pSleeper->setAnimation(0, "sleep", true);
    pSong =
        audio().play(*this, pSounds.lullaby, {.onEnd = [this](const SoundEnd& end) { audioListener(end); }});
    // The bar shows time, not sheep: it fills over the length of the song.
    pProgressBar->pBar->to({.yScale = 1, .time = pSounds.lullaby.duration()});
    createSheep();
}

void SheepCounting::createSheep() {
    const auto sheep = pLayer->add<Sheep>();
    sheep->onTouch([this, &touched = *sheep](const Touch& touch) { onSheepTouch(touched, touch); });
    pSheep.push_back(sheep);

    // The new sheep was added on top, so what belongs in front of it is lifted again, the progress
    // bar foremost.
    hintToFront();
    pFrontGround->toFront();
    pSleeper->toFront();
    pProgressBar->pDisplayGroup->toFront();

    // Each sheep books the next, 3 to 5 seconds later. pTimer keeps that booking so that the end
    // of the game can replace it.
    pTimer = after(1ms * random().between(kShortestGapMs, kLongestGapMs), [this] { createSheep(); });
    if (pSheep.size() == 1 && pHint) {
        sheep->pHasInstructions = true;
        pHint->position = sheep->position + kHintOffset;
        pHint->startAnimation();
    }
}

void SheepCounting::onSheepTouch(Sheep& sheep, const Touch& touch) {
    dismissHint();
    // Later phases of a touch arrive here as well; only its beginning makes a sheep jump.
    if (pGameFinished || !touch.began())
        return;
    audio().play(pSounds.boing);
    sheep.sheepJump();
}

void SheepCounting::onEnterFrame() {
    // A crash marks all the sheep in mid-loop, so the older ones still to come are not moved in
    // this frame.
    for (auto sheep = pSheep.rbegin(); sheep != pSheep.rend(); ++sheep)
        if ((*sheep)->pState != Sheep::State::Crash)
            moveSheep(**sheep);
    std::erase_if(pSheep, [](const Ref<Sheep>& sheep) { return !sheep; });
}

void SheepCounting::moveSheep(Sheep& sheep) {
    sheep.advance();
    if (sheep.pHasInstructions && pHint)
        pHint->position = sheep.position + kHintOffset;

    // At the fence a sheep on autopilot jumps at once, and any other crashes.
    if (sheep.hasLeft())
        sheep.remove();
    else if (sheep.runsIntoFence() && sheep.pAutoPilot)
        sheep.sheepJump();
    else if (sheep.runsIntoFence())
        crash(sheep);
}

void SheepCounting::crash(Sheep& sheep) {
    dismissHint();
    setAllSheepsToCrash();
    pGameFinished = true;
    // The song ends uncompleted, which audioListener() passes over, so losing does not also count
    // as winning.
    pSong.cancel();
    pSleeper->setAnimation(0, "awake", false);
    pSleeper->addAnimation(0, "awakeidle", false);
    sheep.tumble();
    audio().play(pSounds.scratch);
    audio().play(pSounds.farmer);
    after(kBleatDelay, [this] { audio().play(pSounds.bah); });
    pTimer.replace(after(kRestartDelay, [this] { restart(); }));
}

void SheepCounting::setAllSheepsToCrash() {
    for (const auto& sheep : pSheep)
        sheep->pState = Sheep::State::Crash;
}

void SheepCounting::restart() {
    for (auto& sheep : pSheep)
        sheep.discard();
    pSheep.clear();
    startGame(0);
}

void SheepCounting::audioListener(const SoundEnd& end) {
    if (!end.completed)
        return;
    pGameFinished = true;
    // Taps no longer count, so the sheep still on their way have to clear the fence by themselves.
    for (const auto& sheep : pSheep)
        sheep->pAutoPilot = true;
    pBramseySleepChannel = audio().play(*this, pSounds.bramseySleep, {.loops = kForever});
    audio().play(pSounds.sh);
    pSleeper->setAnimation(0, "sleep", true);
    pTimer.replace(after(kEndDelay, [this] { endGame(); }));
}

void SheepCounting::endGame() {
    // This sound was started to loop for ever, so it has to be cancelled here.
    pBramseySleepChannel.cancel();
    SpecialGame::endGame();
}

} // namespace daybook::sheepcounting
