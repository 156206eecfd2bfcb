// Ten penalty kicks against Quillet. An arrow swings over the ball; holding the ball stops it and charges the
// kick, and letting go shoots. Every goal makes the arrow swing faster, and any score completes the game.
#pragma once

#include "core/booksystem/sceneitems/games/direction/penaltyrules.hpp"
#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/spineobject.hpp"

namespace daybook::direction {

class Penalties : public GameAbstract {
public:
    explicit Penalties(App& app) : GameAbstract(app, "direction.penalties") {}

private:
    void build() override;
    void buildScoreBar();
    Ref<Image> addPicture(Group& parent, const char* name, Vec2 at, Size size) const;

    void customStartGame() override;
    void nextIteration() override;
    void resetKeeper();
    void resetBall();
    void startArrowRotation();
    void onTouchBall(const Touch& touch);

    void shootBall(double angle, double power);
    void throwKeeper(const Kick& kick);
    void flyBall(const Kick& kick);
    void onGoal(const Kick& kick);
    void onSave();
    void onPost(const Kick& kick);
    void updateScore(Outcome outcome);

    Ref<SpineObject> pAnimatedGoal;
    Ref<Image> pGoalFront;
    Ref<Group> pGoalKeeper;
    Ref<Image> pStandingKeeper;
    Ref<Image> pDivingKeeper;
    /// Its rotation is the aim, and its vertical scale the power.
    Ref<Image> pArrow;
    Ref<Image> pBall;
    Handle pBallTouch;
    Ref<Group> pScore;
    std::vector<Ref<Image>> pMarkers;
};

} // namespace daybook::direction
