// The pot of fish food, which is shaken out as it crosses the top of the tank, and the pieces that fall from
// it.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"

namespace daybook::feedfishes {

class FoodPot : public Group {
public:
    /// `onShake` is told where food comes out.
    FoodPot(Engine& engine, std::function<void(Vec2 spout)> onShake);

    /// Sends it across once, unless it is on its way.
    void feedFishes();

private:
    void shakePot();
    void goHome();

    std::function<void(Vec2)> pOnShake;
    Ref<Image> pImage;
    bool pIsRunning = false;
};

class FoodPiece : public Image {
public:
    /// A piece of any kind and weight, somewhere near `spout`.
    static Ref<FoodPiece> scatter(Group& parent, Vec2 spout);

    using Image::Image;

    /// By one frame: fast through the air, slowly through the water.
    void fall();
    bool isLost() const;

private:
    double pWeight = 1;
};

} // namespace daybook::feedfishes
