// A station with an appliance, and the parts of which the pot, the fryer, the grill, the microwave and the
// blender are put together.
#pragma once

#include "specialgames/deredadovevi/station.hpp"

namespace daybook::kitchen {

/// A liquid seen from above, in strips, so that food can lie between them.
struct LiquidStrips {
    /// The middle of the farthest strip.
    Vec2 first;
    int count = 0;
    Color color;
    const char* mask = "";
};

struct BubbleLook {
    int leastRadius = 0;
    int mostRadius = 0;
    Color color;
    Stroke stroke;
};

/// Where in x a food may move about.
struct DriftRange {
    double minBound = 0;
    double maxBound = 0;

    /// Brings an `x` that has passed a bound back to it, and turns its `speed` round.
    void rebound(double& x, double& speed) const;
};

class Appliance : public Station {
protected:
    using Station::Station;

    /// The stove, whose light pulses once the station shows. Gives the light.
    Ref<Image> addStove();
    /// The table against the tiled wall.
    void addTable() const;
    Ref<Emitter> addSmoke(Vec2 at) const;
    std::vector<Ref<DisplayObject>> addStrips(const LiquidStrips& liquid) const;
    /// A frame's new bubbles. Each swells at a `place`, bursts and removes itself.
    std::vector<Ref<DisplayObject>> addBubbles(const BubbleLook& look,
                                               const std::function<Vec2()>& place) const;
    /// `offset` is from the middle of the screen.
    Ref<Rect> addWall(Vec2 offset, Size size, double rotation = 0) const;

    /// Puts the station's own food at `to`. One that comes `from` the shelf glides there, for as long as the
    /// handle is true.
    static Handle bringIn(Food& food, std::optional<Vec2> from, Vec2 to, Callback onArrival = {});
    /// After a moment, blends the station's texture in until `target`, at a pace at which the whole of it
    /// would take `fullTime`. Gives the time that the blending takes.
    static Duration blendTo(Food& food, double target, Duration fullTime, const char* tag = "");
    /// A `share` of 1 is a full cooking.
    static void addCookingTime(Food& food, double share);

    void playLoop(const char* sound, Duration fadeIn = 0ms);

    template <class Portion>
    static Foods foodsOf(const std::vector<Portion>& portions) {
        Foods foods;
        for (const Portion& portion : portions)
            foods.push_back(portion.food);
        return foods;
    }

    template <class... Objects>
    static void toFront(const Objects&... backToFront) {
        (backToFront->toFront(), ...);
    }

    void didShow() override;

private:
    Ref<Image> pCookerLight;
};

} // namespace daybook::kitchen
