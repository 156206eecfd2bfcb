// The one world of rigid bodies. It always runs, at 30 content units to the metre.
//
//     physics.setGravity({0, 20});
//     physics.addWall(view(), Bounds::around({666, 900}, {1332, 100}));
//     physics.addBody(*ball, {.shape = Disc{40}, .bounce = 0.6});
//
// A body lies at its object's `position` and `rotation`, and setting those moves it. Groups play no part:
// bodies meet as if all their parents had one origin, so a group may slide over the screen without upsetting
// its pile.
#pragma once

#include "engine/base/signal.hpp"
#include "engine/display/ref.hpp"
#include "engine/physics/body.hpp"

namespace daybook {

class DisplayObject;
class Group;
class Rect;
struct Obstacle;

class Physics {
public:
    Physics();
    ~Physics();

    /// Metres a second, each second.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    /// Holds the world still until the handle is cancelled or `owner` ends.
    Handle pause(Owner& owner);
    bool isPaused() const { return pPauses > 0; }

    /// An object has one body: a new one takes the place of the old.
    Body addBody(DisplayObject& object, const BodyOptions& options = {});
    /// A body that only the game moves.
    Body addStaticBody(DisplayObject& object, const BodyOptions& options = {});
    /// An invisible rectangle with a static body, turned about its centre.
    Ref<Rect> addWall(Group& parent, const Bounds& box, double rotation = 0, CollisionFilter filter = {});

    /// False when the object has none.
    Body bodyOf(const DisplayObject& object) const;

    /// The frame's step.
    void update();
    /// After each step that ran. Liquids flow on it, around every shape that is no sensor.
    Signal<> stepped;
    std::vector<Obstacle> obstacles() const;

private:
    struct World;

    Body attach(DisplayObject& object, const std::shared_ptr<RigidBody>& body);

    std::unique_ptr<World> pWorld;
    std::vector<std::shared_ptr<RigidBody>> pBodies;
    int pPauses = 0;
};

} // namespace daybook
