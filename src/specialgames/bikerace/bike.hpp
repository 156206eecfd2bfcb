// A cat on a bike, in its lane.
#pragma once

#include "core/spineobject.hpp"
#include "specialgames/bikerace/rules.hpp"

namespace daybook::bikerace {

class Bike : public SpineObject {
public:
    Bike(Engine& engine, const Lane& lane);

    void setOff();
    void advance() { position.x = pRide.advance(position.x); }
    Vec2 front() const { return position + pDummyPoint; }
    void win();
    void lose() { rest(true); }

    const std::string pId;
    Ride pRide;
    /// A computer's next stroke.
    Handle pTimer;

private:
    void rest(bool loop);

    Vec2 pDummyPoint;
};

} // namespace daybook::bikerace
