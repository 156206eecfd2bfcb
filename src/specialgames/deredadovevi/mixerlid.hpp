// The blender's lid. It lies on the table until it is carried to the jug, where it rattles, and swings open
// for more food.
#pragma once

#include "engine/display/shapes.hpp"
#include "engine/input/drag.hpp"

namespace daybook::kitchen {

class MixerLid : public Image {
public:
    /// `home` is its place on the jug.
    MixerLid(Engine& engine, Vec2 onTable, Vec2 home);

    bool isPlaced() const { return pPlaced; }

    // These do nothing unless it is on the jug.
    void openTop();
    void closeTop();
    /// A frame on the running blender, and one on the idle blender.
    void rattle();
    void settle();

private:
    Drag onTouchTop();
    void pickUp();
    void letGo();

    /// Its place on the jug.
    Vec2 pOriginal;
    double pTableY;
    bool pPlaced = false;
    bool pOpened = false;
};

} // namespace daybook::kitchen
