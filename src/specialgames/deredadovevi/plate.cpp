/*
 * Slides the plate with the tilt until it is out of sight, then ignores the tilt through
 * pIsAnimating until the glide back has ended.
 */
#include "specialgames/deredadovevi/plate.hpp"

#include "engine/engine.hpp"
#include "specialgames/deredadovevi/effects.hpp"
#include "specialgames/deredadovevi/names.hpp"
#include "specialgames/deredadovevi/tilt.hpp"

namespace daybook::kitchen {

Plate::Plate(Engine& engine) : Image(engine, File{kFolder.image("kitchen/plate.png")}, Size{269, 62}) {}

void Plate::onAccelerometer(double tilt) {
    if (pIsAnimating)
        return;
    // From rest, a tilt of 0.5 less the friction of 0.3 gives a speed of 0.2, so the plate moves
    // 0.2 to the left.
    pSpeed = slidingSpeed(pSpeed, tilt);
    position.x -= pSpeed;
    if (hasSlidOff(position.x, width, engine().screen().width()))
        shatter();
}

void Plate::shatter() {
    pIsAnimating = true;
    playSound(engine(), "platebroken.mp3");
    pRestoreTimer.replace(after(2s, [this] {
        playSound(engine(), "slash1.mp3");
        restore();
    }));
}

void Plate::restore() {
    pSpeed = 0;
    to({.x = engine().screen().center().x, .time = 600ms, .easing = easing::outQuad, .onComplete = [this] {
            pIsAnimating = false;
        }});
}

void Plate::cancelRestore() {
    // pIsAnimating is left as it is, so a broken plate goes on ignoring the tilt.
    pRestoreTimer.cancel();
    cancelTweens();
}

} // namespace daybook::kitchen
