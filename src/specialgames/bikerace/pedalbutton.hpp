// One of the two pedals at the bottom of the screen.
#pragma once

#include "engine/display/group.hpp"

namespace daybook::bikerace {

inline constexpr int kLeftPedal = 1;
inline constexpr int kRightPedal = 2;

class PedalButton : public Group {
public:
    PedalButton(Engine& engine, int id);

    /// Lights up, gives way and springs back.
    void flash(Duration springTime);

    const int pId;

private:
    /// The left pedal is the right one's mirror image.
    double facing() const { return pId == kLeftPedal ? -1 : 1; }

    Ref<DisplayObject> pNormal;
    Ref<DisplayObject> pHilighted;
};

} // namespace daybook::bikerace
