/*
 * Ties a Box2D body to a display object, so that either can move the other. The body lives in the
 * coordinates of the object's parent, scaled to metres. followObject carries the game's moves into
 * the body and leadObject carries the body's motion back. Both record the pose they agree on, by
 * which followObject tells the game's moves from the simulation's. followObject must run first:
 * leadObject overwrites a move not yet taken over.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/display/group.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {
namespace {

constexpr double kSpeckRadius = 2;
constexpr double kLeastDensity = 0.01;
// Counts grid steps in onGrid, so corners within 50000 units are kept, but plain units in
// followObject.
constexpr double kFarthest = 1e5;

constexpr float kGripHertz = 5;
constexpr float kGripDamping = 0.7F;
/// Metres a second, each second.
constexpr float kGripAcceleration = 1000;

/// Box2D aborts on corners that nearly coincide or line up. On a grid they do so exactly, and the hull drops
/// them.
Outline onGrid(const Outline& points, Vec2 offset) {
    // A corner at 10.3 is 20.6 steps, rounds to 21 and comes out as 10.5. NaN fails the comparison
    // below and is dropped.
    constexpr double kGrid = 0.5;
    Outline snapped;
    for (Vec2 point : points) {
        point = (point + offset) / kGrid;
        if (point.length() < kFarthest)
            snapped.push_back(Vec2{std::round(point.x), std::round(point.y)} * kGrid);
    }
    return snapped;
}

/// It also aborts on a part whose inertia is lost in rounding: one that is tiny, and far from the body's
/// origin.
bool isTooSlight(const Outline& part) {
    constexpr double kLeastShare = 1e-4;
    // With the first corner 300 units away, the least area is 300 * 300 * 0.0001 = 9; within 100
    // units it is 1.
    return signedArea(part) < std::max(1.0, dot(part[0], part[0]) * kLeastShare);
}

std::vector<b2PolygonShape> polygonsFor(const Outline& outline) {
    std::vector<b2PolygonShape> polygons;
    for (const Outline& part : convexParts(outline, b2_maxPolygonVertices)) {
        if (isTooSlight(part))
            continue;
        std::vector<b2Vec2> corners(part.size());
        std::transform(part.begin(), part.end(), corners.begin(), toMetres);
        polygons.emplace_back().Set(corners.data(), static_cast<int32>(corners.size()));
    }
    return polygons;
}

Outline outlineFor(const BodyShape& shape, const DisplayObject& object) {
    if (const auto* outline = std::get_if<Outline>(&shape))
        return *outline;
    if (std::holds_alternative<Disc>(shape))
        return {};
    const Quad box = cornersOf(object.localBounds().value_or(Bounds{}));
    return {box.begin(), box.end()};
}

} // namespace

RigidBody::RigidBody(b2Body& anchor, DisplayObject& object, b2BodyType type, const BodyOptions& options)
    : pAnchor(anchor), pObject(object) {
    b2BodyDef definition;
    definition.type = type;
    definition.fixedRotation = options.fixedRotation;
    definition.allowSleep = options.canSleep;
    definition.bullet = options.isBullet;
    definition.linearVelocity = toMetres(options.velocity);
    pBody = anchor.GetWorld()->CreateBody(&definition);
    followObject();
    addShapes(options);
}

void RigidBody::addShapes(const BodyOptions& options) {
    b2FixtureDef fixture;
    fixture.density = static_cast<float>(std::max(options.density, kLeastDensity));
    fixture.friction = static_cast<float>(options.friction);
    fixture.restitution = static_cast<float>(options.bounce);
    fixture.isSensor = options.isSensor;
    fixture.filter.categoryBits = options.filter.category;
    fixture.filter.maskBits = options.filter.mask;
    const auto add = [&](const b2Shape& shape) {
        fixture.shape = &shape;
        pBody->CreateFixture(&fixture);
    };

    // The body turns about the object's anchor point, which need not be the object's origin.
    const Vec2 origin = (pObject.toParent()(Vec2{}) - pObject.position).rotated(-pObject.rotation);
    // If an unturned object's origin lands 50 units left of its position, a corner at x = 0 goes
    // to -50.
    for (const b2PolygonShape& polygon : polygonsFor(onGrid(outlineFor(options.shape, pObject), origin)))
        add(polygon);
    // A disc gets here, and so does an outline without a usable part. The latter becomes a speck
    // at the body's origin, so the body still has a shape.
    if (pBody->GetFixtureList())
        return;

    const auto* disc = std::get_if<Disc>(&options.shape);
    b2CircleShape circle;
    circle.m_p = toMetres(disc ? origin : Vec2{});
    circle.m_radius = static_cast<float>(std::max(kSpeckRadius, disc ? disc->radius : 0) / kUnitsPerMetre);
    add(circle);
}

b2Vec2 RigidBody::toWorld(Vec2 contentPoint) const {
    return toMetres(pObject.parent() ? pObject.parent()->contentToLocal(contentPoint) : contentPoint);
}

void RigidBody::followObject() {
    const bool isMoved = pObject.position != pPosition || pObject.rotation != pRotation;
    // Negated so that NaN is refused as well. The recorded pose then stays, and so does the body.
    if (!isMoved || !(pObject.position.length() < kFarthest) || !std::isfinite(pObject.rotation))
        return;
    pPosition = pObject.position;
    pRotation = pObject.rotation;
    pBody->SetTransform(toMetres(pPosition), static_cast<float>(radians(pRotation)));
    pBody->SetAwake(true);
    // A static body that is pushed into a sleeping one does not wake it by itself.
    if (pBody->GetType() == b2_staticBody)
        wakeNeighbours();
}

void RigidBody::wakeNeighbours() {
    for (b2ContactEdge* edge = pBody->GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

void RigidBody::leadObject() {
    if (pBody->GetType() == b2_staticBody)
        return;
    // Object and record get the same value, so the exact comparison in followObject sees no move.
    pObject.position = pPosition = toUnits(pBody->GetPosition());
    if (!pBody->IsFixedRotation())
        pObject.rotation = pRotation = degrees(pBody->GetAngle());
}

std::shared_ptr<RigidJoint> RigidBody::grab(Vec2 contentPoint) {
    letGo();
    // The joint works out the grabbed point from the body's transform at its creation, so the body
    // must be in place first.
    followObject();
    b2MouseJointDef spring;
    spring.bodyA = &pAnchor;
    spring.bodyB = pBody;
    spring.target = toWorld(contentPoint);
    // Scaled by mass, so that light and heavy bodies follow alike: 2 kg allows 2000 N.
    spring.maxForce = kGripAcceleration * pBody->GetMass();
    b2LinearStiffness(spring.stiffness, spring.damping, kGripHertz, kGripDamping, &pAnchor, pBody);
    auto* joint = static_cast<b2MouseJoint*>(pBody->GetWorld()->CreateJoint(&spring));
    // Refers to a joint that letGo destroys; a caller's copy must not be used after that.
    pJoint = std::make_shared<RigidJoint>(RigidJoint{*this, *joint});
    return pJoint;
}

void RigidBody::letGo() {
    if (const auto held = std::move(pJoint))
        pBody->GetWorld()->DestroyJoint(&held->joint);
}

void RigidBody::onCancel() {
    // The joint goes first: DestroyBody would destroy it too, and pJoint would then refer to a
    // dead joint.
    letGo();
    pBody->GetWorld()->DestroyBody(pBody);
}

} // namespace daybook
