// What makes a display object fall, collide and be dragged. Bodies are made by `Physics`.
#pragma once

#include "engine/base/handle.hpp"
#include "engine/math/polygon.hpp"

#include <cstdint>
#include <variant>

namespace daybook {

class RigidBody;
class RigidJoint;

struct Disc {
    double radius = 0;
};

/// In the object's own coordinates, whatever its scale. Unless told, the box of its bounds. Any list of
/// points will do: a concave one is split, and one that encloses nothing becomes a speck.
using BodyShape = std::variant<std::monostate, Disc, Outline>;

/// Two bodies collide when each one's category has a bit in the other's mask.
struct CollisionFilter {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xffff;
};

struct BodyOptions {
    BodyShape shape;
    /// Kilograms to the square metre.
    double density = 1;
    double friction = 0.3;
    /// Of two bodies that meet, the bouncier one decides.
    double bounce = 0.2;
    /// Passes through everything.
    bool isSensor = false;
    bool fixedRotation = false;
    bool canSleep = true;
    /// Cannot pass through other moving bodies, however fast it is. None passes through a static one.
    bool isBullet = false;
    CollisionFilter filter;
    /// Content units a second.
    Vec2 velocity;
};

/// A spring between a finger and a body. It ends with the body; from then on the handle is false and does
/// nothing.
class TouchJoint {
public:
    TouchJoint() = default;
    explicit TouchJoint(std::weak_ptr<RigidJoint> joint) : pJoint(std::move(joint)) {}

    explicit operator bool() const { return !pJoint.expired(); }
    void setTarget(Vec2 contentPoint) const;
    void remove() const;

private:
    std::weak_ptr<RigidJoint> pJoint;
};

/// A handle. The body ends with its object; from then on the handle is false and does nothing.
class Body {
public:
    Body() = default;
    explicit Body(std::weak_ptr<RigidBody> body) : pBody(std::move(body)) {}

    explicit operator bool() const { return live() != nullptr; }
    /// The object stays where it is.
    void remove() const;

    /// Content units a second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity) const;
    /// In kilogram metres a second. Anywhere off the centre of mass, it also spins the body.
    void applyImpulse(Vec2 impulse, Vec2 contentPoint) const;

    void setSensor(bool isSensor) const;
    void setFixedRotation(bool isFixed) const;

    /// Takes hold of the body at that point, in place of any earlier joint.
    TouchJoint newTouchJoint(Vec2 contentPoint) const;

private:
    std::shared_ptr<RigidBody> live() const;

    std::weak_ptr<RigidBody> pBody;
};

} // namespace daybook
