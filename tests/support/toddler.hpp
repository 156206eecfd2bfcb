// A small child with a tablet: up to five fingers that tap, drag, rub and rest, half of the time on something
// that answers; tilts, shakes and the back key. All she does follows from her seed and from what she sees.
#pragma once

#include "drive/driver.hpp"

#include <array>

namespace daybook {

class Toddler {
public:
    Toddler(Driver& driver, std::uint64_t seed) : pDriver(driver), pRandom(seed) {}

    /// Does whatever comes to mind, and runs one frame.
    void step();
    /// Lifts every finger and puts the device down.
    void letGo();

private:
    enum class Kind { Tap, Drag, Rub, Stir, Rest };

    struct Gesture {
        Kind kind;
        Vec2 from;
        Vec2 to;
        int frames;
        int framesDone = 0;

        Vec2 position() const;
    };

    bool oneIn(int chances) { return pRandom.between(1, chances) == 1; }
    void changeMood();
    void handleDevice();
    void moveFinger(int finger);
    Gesture newGesture();
    Vec2 anywhere();
    /// On one of the shown objects that `catchesEye`, or else anywhere.
    Vec2 aim(bool (*catchesEye)(const DisplayObject&));

    Driver& pDriver;
    Random pRandom;
    std::array<std::optional<Gesture>, 5> pFingers;
    /// How many of them start new gestures, and one in how many frames each does.
    int pBusyFingers = 1;
    int pHesitation = 3;
    Vec2 pLastPress;
};

} // namespace daybook
