/*
 * Holds the steps that the games' scenes share, from the start through speech, hints and praise to
 * the cleanup. Changes of scene asked for here pass through gotoStage, which drops them while
 * another change is under way; a restart takes a further hop through the reload scene. The hint
 * and the character may be absent, and their helpers then pass over them, whereas speech without
 * its button throws.
 */
#include "specialgames/common/specialgame.hpp"

#include "core/commonresources.hpp"
#include "core/displayextensions/speechbutton.hpp"
#include "core/libs/instructions/ingamecharacter.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/look.hpp"
#include "core/usersmanagement/progressmanager.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/tweens.hpp"
#include "specialgames/reloadscene.hpp"

namespace daybook {

void SpecialGame::beginGame() {
    logGameStart();
    sounds().playMusic("ingame1", kForever);
}

void SpecialGame::logGameStart() {
    app().analyticsLog("game_start", {{"game_id", std::string(pGame.id)}});
}

void SpecialGame::endGame(GameResult result) {
    // The child has pressed the back button, and the overlay would open over the menu.
    if (scenes().isChanging())
        return;
    // The manager is handed only this scene and the result, so the id is put in pName beforehand.
    pName = pGame.id;
    app().gProgressManager->gameCompleted(*this, result);
}

void SpecialGame::startGame(int) {
    restart(true);
}

void SpecialGame::restart(bool isFirst) {
    // The reload scene learns from the params which scene to open, so it needs to know nothing of
    // this game.
    gotoStage(kReloadScene, RestartParams{pGame.firstScene, isFirst}, History::Skip);
}

void SpecialGame::gotoStage(const char* scene, std::any params, History history) const {
    // A play button calls back a second after its press, and the back button may have come between.
    if (!scenes().isChanging())
        app().gotoScene(scene, {kScreenFade, std::move(params)}, history);
}

void SpecialGame::addSpeechButton(std::vector<std::string> files) {
    pSpeechButton = newSpeechButton(app(), view(), {.files = std::move(files)});
    // With a screen 1200 wide and a correction of 50, x comes to 970.
    pSpeechButton->position = {fromRight(180), 60};
}

void SpecialGame::playSpeech() const {
    if (!pSpeechButton)
        throw Error("{} speaks before it has made its speech button", sceneName());
    pSpeechButton->playSpeech();
}

void SpecialGame::speak(std::vector<std::string> files) {
    // Without a button the new lines are dropped, and playSpeech throws an error that names the
    // scene.
    if (pSpeechButton)
        pSpeechButton->changeAudioFile(kSpeechDirectory, std::move(files));
    playSpeech();
}

void SpecialGame::showHint(Ref<Hint> hint) {
    // Discarded first, since overwriting pHint would lose this class's hold on the old hint.
    dismissHint();
    pHint = std::move(hint);
    pHint->startAnimation();
}

void SpecialGame::hintToFront() const {
    if (pHint)
        pHint->toFront();
}

void SpecialGame::playToolSound(const std::string& id, int loops) const {
    sounds().playFX(id, {.loops = loops, .exclusive = true});
}

void SpecialGame::addCharacter(Companion companion) {
    pCharacter = newInGameCharacter(
        view(),
        {.characterName = companion.name, .scale = 0.35, .x = companion.x, .y = screen().height() + 50});
    // It waits off the screen, and should not keep the frame in which it first comes waiting in turn.
    engine().renderer().prepare(*pCharacter);
}

void SpecialGame::characterToFront() const {
    if (pCharacter)
        pCharacter->toFront();
}

void SpecialGame::praise() const {
    // The cheer below plays even when there is no character to jump.
    if (pCharacter)
        pCharacter->startAnimation("ok");
    audio().play(kCheerSound);
}

void SpecialGame::refuse() const {
    if (pCharacter)
        pCharacter->startAnimation("wrong");
    audio().play(kGameWrongSound);
}

Ref<Emitter> SpecialGame::celebrate(Group& parent, Vec2 at, const char* sound) const {
    audio().play(sound);
    return burstStars(parent, at);
}

Ref<Emitter> SpecialGame::springUp(DisplayObject& button, Duration time, const char* sound) const {
    button.visible = true;
    button.setScale(kVanished);
    button.to({.scale = 1, .time = time, .easing = easing::outElastic});
    // The stars go into the view at the button's own position, so the button's parent has to share
    // the view's coordinates.
    return celebrate(view(), button.position, sound);
}

void SpecialGame::willShow() {
    scenes().removeHidden();
}

void SpecialGame::destroy() {
    // The tweens belong to the engine and not to the scene, so this also ends tweens that other
    // scenes have running.
    engine().tweens().cancelAll();
    sounds().stopFX();
}

} // namespace daybook
