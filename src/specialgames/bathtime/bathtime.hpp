// Bath time: the child showers Bramsey, pours in soap, scrubs, showers again, dries him and puts on his
// pyjamas.
#pragma once

#include "engine/input/drag.hpp"
#include "specialgames/bathtime/bubblegenerator.hpp"
#include "specialgames/bathtime/duckmanager.hpp"
#include "specialgames/bathtime/names.hpp"
#include "specialgames/bathtime/tool.hpp"
#include "specialgames/common/rub.hpp"
#include "specialgames/common/snap.hpp"
#include "specialgames/common/stepgame.hpp"

namespace daybook::bathtime {

class BathTime : public StepGame {
public:
    explicit BathTime(App& app) : StepGame(app, kGame) {}

private:
    /// In the order of play. `nextState` arms the step that a state beginning with "To" leads to.
    enum class State {
        Start,
        Shower1,
        ToSoap,
        Soap,
        ToSponge,
        Sponge,
        ToShower2,
        Shower2,
        ToTowel,
        ToTowel2,
        Towel,
        ToPijama,
        Pijama,
        Finish,
    };

    /// In the tub, or out of it.
    struct Bramsey {
        Ref<Group> body;
        Ref<Group> water;
        Ref<Group> expression;
        Handle pTimer;

        /// Shows the expression for a moment.
        void giggle();
    };

    void create() override;
    void takeItems();
    void willShow() override;
    void didShow() override;
    void destroy() override;

    void goTo(State state);
    void nextState();
    void armShower(Tool& shower, std::vector<std::string> prompts);
    void invite(Tool& tool, const Bramsey& target, const std::string& prompt);
    void swapCharacters();

    void onTouchShower(Tool& shower);
    Drag onTouchSoap();
    Drag onTouchSponge();
    Drag onTouchTowel();
    Drag rubWith(Tool& tool, Rubbing rubbing, const char* sound, Bramsey& bramsey);
    Snap onTouchPijama();
    void dress();

    void onEnterFrame();
    void runShower(Tool& shower, State next);
    void rinseFoamAway();
    void lather();
    void endStep(Tool& tool, State next);
    void unfoldTowel(bool isUnfolded) const;

    State pState = State::Start;
    Tool pShower, pShower2, pSoap, pSponge, pTowel, pPijama;
    Bramsey pInTub, pOnMat;
    Ref<Group> pDressed, pDirt, pScum;
    Ref<Group> pBathFront, pFrontScum, pBackScum;
    Ref<Group> pFoldedTowel, pOpenTowel;
    std::optional<DuckManager> pDuck;
    std::optional<BubbleGenerator> pBubbles;
};

} // namespace daybook::bathtime
