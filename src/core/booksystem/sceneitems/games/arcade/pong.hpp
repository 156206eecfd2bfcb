// The paddle duel: the child moves the pusher on the right up and down, the computer the one on the left, and
// the first to get the puck past the other five times wins.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "engine/display/text.hpp"

namespace daybook::arcade {

class Pong : public GameAbstract {
public:
    enum class State { Init, UserToServe, UserServe, ComputerToServe, ComputerServe, Playing, Score };

    /// Speeds are in pixels a frame.
    struct Pusher : Group {
        using Group::Group;
        bool touches(Vec2 puck) const;

        Vec2 pHome;
        double pSpeed = 0;
    };

    struct Puck : Image {
        using Image::Image;
        Vec2 pVelocity;
    };

    explicit Pong(App& app) : GameAbstract(app, "arcade.pong") {}

    State pState = State::Init;
    Ref<Pusher> pComputerPusher;
    Ref<Pusher> pUserPusher;
    Ref<Puck> pPuck;

private:
    enum class Side { User, Computer };

    struct Score {
        void show(int number);

        Ref<Text> text;
        int pNumber = 0;
    };

    void build() override;
    Ref<Pusher> addPusher(const XmlNode& xml) const;
    void addTouchArea();
    Score addScore(const XmlNode& xml) const;

    void customStartGame() override;
    void resetScore();
    void processState();
    void enterState(State state);
    void awaitServe(State serve);
    void serve(double angle);
    void sendComputerHome(Duration delay, Callback then = {});

    void onPusherTouch(const Touch& touch);
    void onEnterFrame();
    void movePuck();
    void meetPushersAndGoals();
    void returnPuck();
    void moveComputer();
    void scoreGoal(Side scorer);
    void nextPoint(Side scorer);

    Score pComputerScore;
    Score pUserScore;
    Ref<Hint> pDragInstructions;
    Ref<TouchArea> pTouchArea;
    double pTouchY = 0;
    bool pActive = false;
    int pScoreToWin = 5;
    double pBallSpeed = 20;
};

} // namespace daybook::arcade
