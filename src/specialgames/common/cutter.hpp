// Cutting food with a finger. A touch that begins on an item drags it; one that begins elsewhere leaves a
// streak, and cuts the first item that it crosses as soon as it has left it. The pieces can be cut again.
#pragma once

#include "engine/physics/body.hpp"
#include "specialgames/common/slashtrail.hpp"
#include "specialgames/common/sliceable.hpp"

namespace daybook {

struct CutterOptions {
    /// Holds the sounds and pictures of `SlashTrail` and `Splash`.
    GameFolder gameFolder;
    /// The colour in which an item splashes at this swipe, cut or not; nothing for no splash.
    std::function<std::optional<Color>(const Sliceable& item)> splashColor;
    /// After a cut. `whole` has been removed, and a piece may be too small to stay.
    std::function<void(Sliceable& whole, Sliceable& first, Sliceable& second)> onCut;
    /// After every swipe across an item, cut or not: pieces and splashes have come to the front.
    Callback onSwipe;
};

/// It listens from its making to its end. Keep it in the scene, as an optional, and reset that on hiding.
class Cutter : public Owner {
public:
    Cutter(Engine& engine, CutterOptions options);

    /// Gives an item its body and lets it be dragged and cut.
    void add(Sliceable& item, double density = 1, bool canSleep = true);

    /// Cuts along the line through two content points; false when that misses the item.
    bool splitItem(Sliceable& item, Vec2 from, Vec2 to);

private:
    struct Swipe {
        Ref<Sliceable> crossed;
        Vec2 first;
        Vec2 last;
        /// Tells the app-wide listener that this same move was over an item.
        bool isOverItem = false;
    };

    void onDragObject(Sliceable& item, const Touch& touch);
    void drag(const Touch& touch);
    void onTouchAnywhere(const Touch& touch);
    void finish(const Swipe& swipe, Vec2 exit);
    void pushApart(Sliceable& first, Sliceable& second);

    CutterOptions pOptions;
    std::vector<TexturePtr> pSplashPictures;
    SlashTrail pTrail;
    Ref<Sliceable> pHeld;
    TouchJoint tempJoint;
    /// By finger.
    std::map<int, Swipe> pSwipes;
};

/// Throws a piece off the screen, and removes it.
void animateObjectToDestroy(DisplayObject& piece);

} // namespace daybook
