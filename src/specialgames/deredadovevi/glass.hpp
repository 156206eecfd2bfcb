// The glass in which a drink comes back from the blender, to be carried to the character.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "specialgames/deredadovevi/taste.hpp"

namespace daybook::kitchen {

/// What the glass holds or last held. There is one for the run, `app.kept<Drink>()`.
class Drink {
public:
    Color color{0, 0, 1};

    void setTaste(std::optional<Taste> taste = {}) { pTaste = taste.value_or(Taste::GoodTaste); }
    Taste getTaste() const { return pTaste; }

private:
    Taste pTaste = Taste::GoodTaste;
};

class Glass : public Group {
public:
    /// Starts hidden. `onDrink` is called when it is let go near the point 220 above `mouth`.
    Glass(Engine& engine, Drink& drink, Vec2 rest, Vec2 mouth, Callback onDrink);

    /// Slides in and fills, with the last drink's colour unless told.
    void show(std::optional<Color> color = {});
    void hide();
    /// Once it has reached the character: is emptied, and slides away.
    void drink();
    /// Slides away full.
    void nodrink() { slideAway(); }
    void onAccelerometer(double tilt);

    void setPosition(Vec2 at) { position = at; }
    /// The colour only changes with `show`.
    void changeColor(Color) {}

private:
    enum class State { Hidden, Visible };

    bool isOnTable() const { return pIsReady && pState == State::Visible; }
    void letGo();
    void slideAway();
    /// Tweens both liquids; only the front one calls back.
    void pour(Tween level);

    Drink& pDrink;
    /// Its resting point on the table.
    Vec2 pFinal;
    Vec2 pTarget;
    Callback pOnDrink;
    Ref<Image> pLiquidBack;
    Ref<Image> pLiquidFront;
    State pState = State::Hidden;
    /// False from reaching the character until it is shown again.
    bool pIsReady = true;
    double pSpeed = 0;
};

} // namespace daybook::kitchen
