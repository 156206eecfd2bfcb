/*
 * Browns food in a pan of physics walls and burns what is left too long. takeIn gives each food a
 * body, a drag listener and a chain of tweens: browning up to kGrilled, a rest, then smoke while
 * the blend climbs to 1, and burnObject at the end. stopGrillingObject breaks that chain and books
 * the blend reached as cooking time. The pan's pictures and walls are kept in one list, so they
 * can be shifted as one.
 */
#include "specialgames/deredadovevi/grill.hpp"

#include "engine/input/drag.hpp"
#include "engine/physics/physics.hpp"
#include "specialgames/common/splash.hpp"
#include "specialgames/deredadovevi/effects.hpp"

namespace daybook::kitchen {
namespace {

// From the middle of the screen. The grill's pictures include its long handle.
constexpr Vec2 kGrill{230, 120};
// Works out at (10, 145) from the middle: the centre of the pan itself, not of the picture with
// its handle.
constexpr Vec2 kPan = kGrill + Vec2{-220, 25};

constexpr Size kGrillSize{924, 183};
constexpr Vec2 kPanRadii{240, 70};
// The furthest the pan moves for one touch event, in each direction.
constexpr Bounds kPanStep{-10, -10, 10, 10};

constexpr double kGrilled = 0.7;
constexpr Duration kRest = 5s;
constexpr Duration kLeastBurnTime = 8s;

} // namespace

void Grill::buildAppliance() {
    playLoop("grill.mp3", 1s);
    const Vec2 light = addStove()->position;
    pPanReach = {light.x + 80, light.y - 250, light.x + 350, light.y};
    pPan = {addImage("grill/grillback.png", kGrill, kGrillSize)};
    pGrillFront = addImage("grill/grillfront.png", kGrill, kGrillSize);
    pPan.push_back(pGrillFront);
    pFrontLayer = addImage("grill/frontlayer.png", {0, 318}, {1280, 284});
    pSmoke = addSmoke(pGrillFront->position - Vec2{220, 220});
    // A floor as wide as the screen, under the pan, for food that falls outside it.
    addWall({0, 275}, {screen().width(), 150});
    buildPanWalls();
}

/// The lower half of an ellipse, with raised ends.
void Grill::buildPanWalls() {
    // Eighteen overlapping blocks, at 1, 11 and so on to 171 degrees. The one at 91 lies about 70
    // below the pan's centre; the one at 1 lies about 240 to its right and is turned by 21, as the
    // extra 20 * outwards.x tips the blocks near the rim.
    for (int angle = 1; angle < 180; angle += 10) {
        const Vec2 outwards = Vec2{1, 0}.rotated(angle);
        pPan.push_back(addWall(kPan + outwards * kPanRadii, {40, 50}, angle + 20 * outwards.x));
    }
    for (const int side : {1, -1}) {
        const Vec2 foot = kPan + Vec2{side * 230, 0};
        // The 35 is half the wall's height, turned with it, so the wall's foot stays on the rim
        // while it leans outwards. On the right its middle lies about (242, -33) from the pan's
        // centre.
        pPan.push_back(addWall(foot + Vec2{0, -35}.rotated(side * 20), {40, 70}, side * 20));
    }
}

void Grill::takeIn(Food& food, std::optional<Vec2> from, bool) {
    collection().createCompositeFill(food, kFolder.image("grilltexture.jpg"));
    bringIn(food, from,
            screen().center() + Vec2{random().between(1, 180) - 70, random().between(1, 50) + 70});
    // As a bullet the food is checked along its whole path, so a quick flick does not carry it
    // through the narrow walls.
    engine().physics().addBody(food,
                               {.shape = food.bodyShape(), .friction = 1, .bounce = 0, .isBullet = true});
    onDragObject(food);
    fryObject(food);
    pGrilling.push_back(food);
    toFront(pGrillFront, pFrontLayer);
}

void Grill::fryObject(Food& food) {
    // blendTo gives the time the browning takes, which the burning below needs for its delay.
    const Duration browning = blendTo(food, kGrilled, 25s);
    const auto smoke = [this, &food] {
        food.pEmitter = addParticles(view(), food.position, "grillburningfoodemitter.json");
    };
    // Burning starts five seconds after the browning ends. The random part keeps foods put in
    // together from burning at the same moment.
    tween(food, {.values = {{&food.blend(), 1}},
                 .time = kLeastBurnTime + Duration(random().between(1, 2000)),
                 .delay = browning + kRest,
                 .onStart = smoke,
                 .onComplete = [this, &food] { burnObject(food); }});
}

void Grill::stopGrillingObject(Food& food) {
    // Comes first: it also calls off the smoke and the burning, which would otherwise destroy a
    // food that has been taken off.
    food.cancelTweens();
    addCookingTime(food, food.blend());
}

void Grill::burnObject(Food& food) const {
    // Place and colour are read before the food is destroyed, as the crumbs and the explosion
    // still need them.
    const Vec2 at = food.position;
    const Splash crumbs{kFolder, food.color(kBlack)};
    ObjectHelper::destroyObject(food);
    crumbs.burst(view(), at);
    addParticles(view(), at, "grillexplosionemitter.json", {.color = kBlack});
    crumbs.playSplat(engine());
}

void Grill::onEnterFrame() {
    // Burnt foods stay in the list as empty references, hence the check before the emitter is
    // moved along.
    for (const auto& food : pGrilling)
        if (food && food->pEmitter)
            food->pEmitter->position = food->position;
}

void Grill::onDragObject(Food& food) {
    const Body body = engine().physics().bodyOf(food);
    // Shared by the three listeners, because each press makes a new joint that the later move and
    // release must reach.
    const auto tempJoint = std::make_shared<TouchJoint>();
    const auto grab = [this, &food, body, tempJoint](const Touch& touch) {
        *tempJoint = body.newTouchJoint(touch.position);
        // Keeps the food from swinging round the finger while it is held.
        body.setFixedRotation(true);
        toFront(&food, pGrillFront, pSmoke, pFrontLayer);
    };
    const auto letGo = [body, tempJoint](const Touch&) {
        tempJoint->remove();
        body.setFixedRotation(false);
    };
    onHold(food, {.onPress = grab,
                  .onMove = [tempJoint](const Touch& touch) { tempJoint->setTarget(touch.position); },
                  .onRelease = letGo});
}

void Grill::onTouchPaella(const Touch& touch) {
    if (touch.began())
        pPanGrip = pGrillFront->position - touch.position;
    const Vec2 wanted = touch.position + pPanGrip;
    if (!touch.moved() || !pPanReach.contains(wanted))
        return;
    // A pan that is 35 behind the finger moves 10 now and catches up with later moves. A wanted
    // place outside the reach was turned away above.
    const Vec2 step = kPanStep.clamp(wanted - pGrillFront->position);
    for (const auto& part : pPan)
        part->position += step;
}

} // namespace daybook::kitchen
