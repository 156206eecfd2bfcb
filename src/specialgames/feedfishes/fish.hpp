// The goldfish, which follows a finger with its mouth or else patrols the tank. Rates are by the frame.
#pragma once

#include "core/spineobject.hpp"

namespace daybook::feedfishes {

class Fish : public Group {
public:
    explicit Fish(Engine& engine);

    // Each of these three is one frame's worth.
    void bob();
    void swimTowards(Vec2 finger);
    void patrol();

    void slowDown();
    bool reaches(const DisplayObject& food) const;
    void eat();
    void rejoice();

private:
    enum class Heading { Left = -1, Right = 1 };

    /// One axis of the bobbing.
    struct Wave {
        double angle = 0;
        double amplitude = 0;
        double speed = 0;
    };

    Wave randomWave() const;
    /// Also picks a new pace for the patrol.
    void turn(Heading heading);
    void keepSwimming(const std::string& animation, Duration crossfade);
    /// Where its position may be for all of it to lie in the water.
    Bounds room() const;

    Ref<Group> pWaveGroup;
    Ref<SpineObject> pSprites;
    Ref<DisplayObject> pMouthCollisionBox;
    Wave pXWave;
    Wave pYWave;
    double pSpeed = 0;
    /// The patrol's, in tenths of a pixel.
    int pXSpeed = 0;
};

} // namespace daybook::feedfishes
