#include "specialgames/common/specialgame.hpp"

#include "core/displayextensions/speechbutton.hpp"
#include "core/libs/instructions/ingamecharacter.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/usersmanagement/progressmanager.hpp"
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
    pName = pGame.id;
    app().gProgressManager->gameCompleted(*this, result);
}

void SpecialGame::startGame(int) {
    restart(true);
}

void SpecialGame::restart(bool isFirst) {
    app().gotoScene(kReloadScene, {kScreenFade, RestartParams{pGame.firstScene, isFirst}}, History::Skip);
}

void SpecialGame::speak(std::vector<std::string> files) {
    if (!pSpeechButton) {
        pSpeechButton = newSpeechButton(app(), view(), {});
        pSpeechButton->position = {fromRight(180), 60};
    }
    pSpeechButton->changeAudioFile(kSpeechDirectory, std::move(files));
    pSpeechButton->playSpeech();
}

void SpecialGame::addCharacter(Companion companion) {
    pCharacter = newInGameCharacter(
        view(),
        {.characterName = companion.name, .scale = 0.35, .x = companion.x, .y = screen().height() + 50});
}

void SpecialGame::characterToFront() const {
    if (pCharacter)
        pCharacter->toFront();
}

void SpecialGame::praise() const {
    if (pCharacter)
        pCharacter->startAnimation("ok");
    audio().play(kCheerSound);
}

void SpecialGame::refuse() const {
    if (pCharacter)
        pCharacter->startAnimation("wrong");
    audio().play(kGameWrongSound);
}

void SpecialGame::celebrate(Group& parent, Vec2 at, const char* sound) const {
    burstStars(parent, at);
    audio().play(sound);
}

void SpecialGame::willShow() {
    scenes().removeHidden();
}

void SpecialGame::destroy() {
    engine().tweens().cancelAll();
}

} // namespace daybook
