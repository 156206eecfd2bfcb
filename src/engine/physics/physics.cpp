/*
 * Keeps the Box2D world and the list of bodies in it, and runs them once a frame. Objects share
 * the ownership of their bodies, so a body ends by being cancelled and leaves the list at the next
 * update. Within an update, the objects' own changes go in first, then the world steps, then the
 * results go back out and the liquids are told.
 */
#include "engine/physics/physics.hpp"

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "engine/physics/fluid.hpp"
#include "engine/physics/rigidbody.hpp"

namespace daybook {
namespace {

constexpr int kStepsPerFrame = 2;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Obstacle obstacleOf(const b2Fixture& fixture) {
    const b2Body& body = *fixture.GetBody();
    if (fixture.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(*fixture.GetShape());
        return {{toUnits(body.GetWorldPoint(circle.m_p))}, circle.m_radius * kUnitsPerMetre};
    }
    // Whatever is not a circle is read as a polygon, so bodies must be built from these two kinds
    // alone.
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    Obstacle obstacle;
    // Box2D winds its corners counter-clockwise for a y axis that points up. Here y points down,
    // which makes the same order clockwise, as `Obstacle` asks.
    for (b2Vec2 corner : std::span(polygon.m_vertices, polygon.m_count))
        obstacle.corners.push_back(toUnits(body.GetWorldPoint(corner)));
    return obstacle;
}

} // namespace

struct Physics::World {
    b2World world{{0, 9.8F}};
    b2BodyDef fixed;
    // Made from the two members above, so it has to be declared after them.
    b2Body& anchor = *world.CreateBody(&fixed);
};

Physics::Physics() : pWorld(std::make_unique<World>()) {}

Physics::~Physics() {
    // Objects may hold their bodies for longer than this lives, so the bodies are cancelled while
    // the world still exists.
    for (const auto& body : pBodies)
        body->cancel();
}

Vec2 Physics::gravity() const {
    const b2Vec2 gravity = pWorld->world.GetGravity();
    return {gravity.x, gravity.y};
}

void Physics::setGravity(Vec2 gravity) {
    if (asBox2d(gravity) == pWorld->world.GetGravity())
        return;
    pWorld->world.SetGravity(asBox2d(gravity));
    // Box2D leaves sleeping bodies asleep when gravity changes, and a resting pile would hang on
    // under the old one.
    for (b2Body* body = pWorld->world.GetBodyList(); body; body = body->GetNext())
        body->SetAwake(true);
}

Handle Physics::pause(Owner& owner) {
    // Pauses are counted, so they may overlap: the world moves again when the last one ends.
    ++pPauses;
    return owner.atEnd([this] { --pPauses; });
}

Body Physics::addBody(DisplayObject& object, const BodyOptions& options) {
    return attach(object, std::make_shared<RigidBody>(pWorld->anchor, object, b2_dynamicBody, options));
}

Body Physics::addStaticBody(DisplayObject& object, const BodyOptions& options) {
    return attach(object, std::make_shared<RigidBody>(pWorld->anchor, object, b2_staticBody, options));
}

Ref<Rect> Physics::addWall(Group& parent, const Bounds& box, double rotation, CollisionFilter filter) {
    auto wall = parent.addAt<Rect>(box.center(), box.size());
    wall->rotation = rotation;
    wall->visible = false;
    addStaticBody(*wall, {.filter = filter});
    return wall;
}

Body Physics::attach(DisplayObject& object, const std::shared_ptr<RigidBody>& body) {
    // Without an earlier body this is an empty handle, and removing it does nothing.
    bodyOf(object).remove();
    pBodies.push_back(body);
    object.own(body);
    return Body(body);
}

Body Physics::bodyOf(const DisplayObject& object) const {
    for (const auto& body : pBodies)
        if (body->belongsTo(object))
            return Body(body);
    return {};
}

void Physics::update() {
    // Comes before the check for a pause, so that ended bodies are let go even while the world is
    // held.
    std::erase_if(pBodies, [](const auto& body) { return !body->isActive(); });
    if (isPaused())
        return;
    for (const auto& body : pBodies)
        body->followObject();
    for (int step = 0; step < kStepsPerFrame; ++step)
        pWorld->world.Step(seconds(kFrameTime) / kStepsPerFrame, kVelocityIterations, kPositionIterations);
    for (const auto& body : pBodies)
        body->leadObject();
    // Comes last, so that liquids flow around the bodies where they now are.
    stepped.emit();
}

std::vector<Obstacle> Physics::obstacles() const {
    std::vector<Obstacle> found;
    for (const b2Body* body = pWorld->world.GetBodyList(); body; body = body->GetNext())
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            if (!fixture->IsSensor())
                found.push_back(obstacleOf(*fixture));
    return found;
}

} // namespace daybook
