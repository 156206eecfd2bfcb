/*
 * Forwards what is asked of the two handles to the body behind them, turning content units into
 * Box2D's metres on the way in and back on the way out. A handle owns nothing: it locks its weak
 * pointer for the length of one call, and when the body has ended the call does nothing or gives
 * an empty value.
 */
#include "engine/physics/body.hpp"

#include "engine/physics/rigidbody.hpp"

namespace daybook {

void TouchJoint::setTarget(Vec2 contentPoint) const {
    if (const auto held = pJoint.lock())
        held->joint.SetTarget(held->body.toWorld(contentPoint));
}

void TouchJoint::remove() const {
    if (const auto held = pJoint.lock())
        held->body.letGo();
}

// A cancelled body can stay in memory until `Physics::update` sweeps it out, so a successful lock
// is not enough.
std::shared_ptr<RigidBody> Body::live() const {
    auto body = pBody.lock();
    return body && body->isActive() ? body : nullptr;
}

void Body::remove() const {
    if (const auto body = live())
        body->cancel();
}

Vec2 Body::velocity() const {
    const auto body = live();
    return body ? toUnits(body->native().GetLinearVelocity()) : Vec2{};
}

void Body::setVelocity(Vec2 velocity) const {
    if (const auto body = live())
        body->native().SetLinearVelocity(toMetres(velocity));
}

void Body::applyImpulse(Vec2 impulse, Vec2 contentPoint) const {
    if (const auto body = live()) {
        // An object moved since the last step has to pass its new place on first, or the push
        // would land relative to the old one.
        body->followObject();
        body->native().ApplyLinearImpulse(asBox2d(impulse), body->toWorld(contentPoint), true);
    }
}

void Body::setSensor(bool isSensor) const {
    if (const auto body = live())
        for (b2Fixture* fixture = body->native().GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->SetSensor(isSensor);
}

void Body::setFixedRotation(bool isFixed) const {
    if (const auto body = live())
        body->native().SetFixedRotation(isFixed);
}

TouchJoint Body::newTouchJoint(Vec2 contentPoint) const {
    const auto body = live();
    // Only a dynamic body answers to forces, so a static one gives a false handle.
    return body && body->native().GetType() == b2_dynamicBody ? TouchJoint(body->grab(contentPoint))
                                                              : TouchJoint();
}

} // namespace daybook
