// The bike race: the child presses the two pedals in turn to beat two computer bikes to the finish line. It
// is the only routine game that can be lost.
#pragma once

#include "specialgames/bikerace/bike.hpp"
#include "specialgames/bikerace/landscape.hpp"
#include "specialgames/bikerace/names.hpp"
#include "specialgames/bikerace/pedalbutton.hpp"
#include "specialgames/common/specialgame.hpp"

namespace daybook::bikerace {

class BikeRace : public SpecialGame {
public:
    explicit BikeRace(App& app) : SpecialGame(app, kGame) {}

private:
    struct Beat {
        int pCurrentButton = kLeftPedal;
        Duration pRythm = 1000ms;
    };

    void create() override;
    void didShow() override;
    /// The ride is not heard over the menu.
    void willHide() override { pRideSound.cancel(); }

    Ref<PedalButton> addPedal(int id, Vec2 at);
    void addStartScreen();

    void startRace();
    void countDown(int number, const std::string& word, Callback onFaded = {});
    void setOff();

    void startGalleyBeats();
    void nextGalleyBeat();
    Vec2 expectedPedal() const;
    void onTapButton(PedalButton& button, const Touch& touch);
    void tryToPedal(Bike& bike);

    void enterFrame();
    void finish(Bike& winner);
    void ringBell(GameResult result);
    /// The child's comes first, and so wins a dead heat.
    std::vector<Ref<Bike>> bikes() const { return {pUser, pComputer1, pComputer2}; }

    Ref<Landscape> pLandscape;
    Ref<Bike> pUser;
    Ref<Bike> pComputer1;
    Ref<Bike> pComputer2;
    Ref<PedalButton> pLeftButton;
    Ref<PedalButton> pRightButton;
    Beat pBeat;
    int pPresses = 0;
    bool pRaceStopped = true;
    Handle pRideSound;
};

} // namespace daybook::bikerace
