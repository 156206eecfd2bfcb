/*
 * Plays a bike's animations on two tracks, one for the body and one for the mouth, so that either
 * can change without the other. Its movement along the lane comes from `pRide`, built here from
 * the lane and the screen's centre.
 */
#include "specialgames/bikerace/bike.hpp"

#include "engine/engine.hpp"
#include "specialgames/bikerace/names.hpp"

namespace daybook::bikerace {
namespace {

constexpr int kBodyTrack = 0;
constexpr int kMouthTrack = 1;
constexpr double kScale = 0.5;
constexpr Duration kWinCrossfade = 1s;

} // namespace

Bike::Bike(Engine& engine, const Lane& lane)
    : SpineObject(engine, {.skeletonFile = kFolder.image(lane.skeleton),
                           .position = engine.screen().center() + lane.start}),
      pId(lane.id), pRide(rideIn(lane, engine.screen().center().x)), pDummyPoint(lane.front) {
    standUpright(kScale);
    // The idle pose does not loop before the race; `lose` asks for the looping one.
    rest(false);
}

void Bike::setOff() {
    setAnimation(kBodyTrack, "slow", true);
}

void Bike::win() {
    addAnimation(kBodyTrack, "win", true, 0s, kWinCrossfade);
    setAnimation(kMouthTrack, "happymouth", true);
}

void Bike::rest(bool loop) {
    setAnimation(kBodyTrack, "idle", loop);
    setAnimation(kMouthTrack, "normalmouth", loop);
}

} // namespace daybook::bikerace
