// Private to this folder: a Box2D body that follows, and leads, a display object.
#pragma once

#include "engine/physics/body.hpp"

#include <box2d/box2d.h>

namespace daybook {

class DisplayObject;

inline constexpr double kUnitsPerMetre = 30;

inline b2Vec2 asBox2d(Vec2 vector) {
    return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}
inline b2Vec2 toMetres(Vec2 units) {
    return asBox2d(units / kUnitsPerMetre);
}
inline Vec2 toUnits(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * kUnitsPerMetre;
}

/// Held by its body alone.
class RigidJoint {
public:
    RigidBody& body;
    b2MouseJoint& joint;
};

class RigidBody : public Task {
public:
    /// `anchor` is a fixed body without a shape, for joints to pull against.
    RigidBody(b2Body& anchor, DisplayObject& object, b2BodyType type, const BodyOptions& options);

    bool belongsTo(const DisplayObject& object) const { return isActive() && &object == &pObject; }
    b2Body& native() const { return *pBody; }
    b2Vec2 toWorld(Vec2 contentPoint) const;

    /// Puts the body where its object is, if the game has moved or turned that.
    void followObject();
    void leadObject();

    std::shared_ptr<RigidJoint> grab(Vec2 contentPoint);
    void letGo();

private:
    void onCancel() override;
    void addShapes(const BodyOptions& options);
    void wakeNeighbours();

    b2Body& pAnchor;
    DisplayObject& pObject;
    b2Body* pBody = nullptr;
    std::shared_ptr<RigidJoint> pJoint;
    /// Where body and object last agreed to be.
    Vec2 pPosition;
    double pRotation = 0;
};

} // namespace daybook
