/*
 * Builds the pieces that cooking stations share: scenery, liquid strips, bubbles, walls, and the
 * motions that bring food in and cook it. Strips and bubbles are added to the view and also handed
 * back, so that a station can sort them among its food. Cooking runs through the amount that
 * Food::blend gives: blendTo raises it over time, and a station can turn it into a share for
 * addCookingTime, as the pot does.
 */
#include "specialgames/deredadovevi/appliance.hpp"

#include "core/look.hpp"
#include "engine/physics/physics.hpp"
#include "specialgames/deredadovevi/effects.hpp"

namespace daybook::kitchen {
namespace {

constexpr Size kStrip{500, 15};
/// How far below the farthest strip the middle of the liquid's mask lies.
constexpr double kMaskOffset = 56;
constexpr double kFullCookingTime = 100;

} // namespace

// An `x` exactly on a bound counts as inside, so a food put back there is not turned round again
// on the spot. With bounds 100 and 200, an `x` of 203 at speed 2 becomes 200 at speed -2.
void DriftRange::rebound(double& x, double& speed) const {
    if (minBound <= x && x <= maxBound)
        return;
    x = x < minBound ? minBound : maxBound;
    speed = -speed;
}

Ref<Image> Appliance::addStove() {
    addImage("boil/background.png", {}, kDesignCanvas);
    pCookerLight = addImage("boil/cookeron.png", {-7, 157}, {322, 75});
    pCookerLight->alpha = 0.6;
    return pCookerLight;
}

void Appliance::didShow() {
    Station::didShow();
    // Null unless the station has called addStove.
    if (pCookerLight)
        pCookerLight->to({.alpha = 1, .time = 3s, .easing = easing::thereAndBack, .iterations = kForever});
}

void Appliance::addTable() const {
    addImage("cut/background.png", {}, kDesignCanvas);
    addImage("kitchen/table.png", {0, 315}, {1332, 330});
}

Ref<Emitter> Appliance::addSmoke(Vec2 at) const {
    return addParticles(view(), at, "grillsmokeemitter.json");
}

std::vector<Ref<DisplayObject>> Appliance::addStrips(const LiquidStrips& liquid) const {
    std::vector<Ref<DisplayObject>> strips;
    for (int i = 0; i < liquid.count; ++i) {
        const Vec2 down{0, i * kStrip.height};
        const auto strip = view().addAt<Rect>(liquid.first + down, kStrip, liquid.color.withAlpha(0.7));
        strip->name = "liquid";
        strip->setMask(kFolder.image(liquid.mask));
        // Each mask is shifted up by as much as its strip lies lower, so one still shape cuts all
        // the strips. The third strip lies 30 lower, and its mask sits at 56 - 30 = 26.
        strip->mask.position = Vec2{0, kMaskOffset} - down;
        strips.push_back(strip);
    }
    return strips;
}

std::vector<Ref<DisplayObject>> Appliance::addBubbles(const BubbleLook& look,
                                                      const std::function<Vec2()>& place) const {
    std::vector<Ref<DisplayObject>> bubbles;
    for (int left = random().percentBelow(100) ? random().between(1, 3) : 0; left > 0; --left) {
        const Vec2 at = place() + Vec2{0, 7};
        Circle& bubble =
            *view().addAt<Circle>(at, random().between(look.leastRadius, look.mostRadius), look.color);
        bubble.name = "bubble";
        bubble.stroke = look.stroke;
        bubble.setMask(kFolder.image("boil/bubblemask.png"));
        bubble.setScale(kVanished);
        bubble.to({.scale = 1, .time = 300ms, .easing = easing::thereAndBack, .onComplete = [&bubble] {
                       bubble.remove();
                   }});
        bubbles.emplace_back(bubble);
    }
    return bubbles;
}

Ref<Rect> Appliance::addWall(Vec2 offset, Size size, double rotation) const {
    return engine().physics().addWall(view(), Bounds::around(screen().center() + offset, size), rotation);
}

Handle Appliance::bringIn(Food& food, std::optional<Vec2> from, Vec2 to, Callback onArrival) {
    // `from` only decides whether to glide; the glide starts at the food's present position.
    // Without it `onArrival` is not called, so the caller must do that work itself.
    if (from)
        return food.to(
            {.position = to, .time = 300ms, .easing = easing::outQuad, .onComplete = std::move(onArrival)});
    food.position = to;
    return {};
}

Duration Appliance::blendTo(Food& food, double target, Duration fullTime, const char* tag) {
    if (food.blend() >= target)
        return 0ms;
    // Going from 0 to 0.8 with a full time of 25 s takes 20 s, and from 0.4 only 10 s. The delay
    // is not part of the time returned.
    const Duration time = (target - food.blend()) * fullTime;
    food.to({.values = {{&food.blend(), target}}, .time = time, .delay = 300ms, .tag = tag});
    return time;
}

void Appliance::addCookingTime(Food& food, double share) {
    ObjectHelper::modifyProperty(food, &CookingRecord::cookingtime, share * kFullCookingTime);
}

void Appliance::playLoop(const char* sound, Duration fadeIn) {
    audio().play(*this, File{kFolder.sound(sound)},
                 {.channel = kLoopChannel, .loops = kForever, .fadeIn = fadeIn});
}

} // namespace daybook::kitchen
