// Counting sheep: while a lullaby plays, the child taps each sheep over the fence so that Quillet can sleep.
// The end of the song wins the game; a sheep that runs into the fence wakes him, and it all begins again.
#pragma once

#include "specialgames/common/specialgame.hpp"
#include "specialgames/sheepcounting/names.hpp"

namespace daybook {
class ElasticButtonItem;
class ProgressBar;
class SpineObject;
} // namespace daybook

namespace daybook::sheepcounting {

class Sheep;

class SheepCounting : public SpecialGame {
public:
    explicit SheepCounting(App& app) : SpecialGame(app, kGame) {}

    /// Level 0 leaves out the spoken introduction.
    void startGame(int level) override { SpecialGame::restart(level != 0); }

private:
    void create() override;
    void didShow() override;

    void addVeil();
    void onPlayButton();
    void createSheep();
    void onSheepTouch(Sheep& sheep, const Touch& touch);
    void onEnterFrame();
    void moveSheep(Sheep& sheep);

    void crash(Sheep& sheep);
    void setAllSheepsToCrash();
    void restart();

    void audioListener(const SoundEnd& end);
    void endGame();

    Ref<Group> pLayer;
    Ref<Group> pVeil;
    Ref<ElasticButtonItem> pPlayButton;
    Ref<SpineObject> pSleeper;
    Ref<Group> pFrontGround;
    Ref<ProgressBar> pProgressBar;
    std::vector<Ref<Sheep>> pSheep;

    /// Loaded with the scene, and let go with it.
    struct Sounds {
        Sound lullaby, scratch, bah, bramseySleep, boing, sh, farmer;
    };
    Sounds pSounds;
    Handle pSong;
    Handle pBramseySleepChannel;
    /// For the next sheep, and then for the restart or the completion.
    Handle pTimer;
    bool pGameFinished = false;
};

} // namespace daybook::sheepcounting
