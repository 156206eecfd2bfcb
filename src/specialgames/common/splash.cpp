/*
 * Throws stains, droplets and a splat from one point, choosing pictures, sizes and sounds at
 * random. createSplash joins the parts, and each can also be used alone. A stain removes itself
 * once it has faded. prepare loads beforehand the pictures that stain and burst ask for later, so
 * the file names and spray options they share must stay in step.
 */
#include "specialgames/common/splash.hpp"

#include "core/libs/particledesigner.hpp"
#include "core/look.hpp"
#include "engine/audio/audio.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"

namespace daybook {

namespace {

constexpr int kStainPictures = 3;
constexpr const char* kSprayFile = "cutemitter.json";
const EmitterOptions kSpray{.textureFolder = ""};

std::string stainPicture(int number) {
    return fmt::format("splash{}.png", number);
}

} // namespace

void Splash::stain(Group& parent, Vec2 from, Vec2 to) const {
    Random& random = parent.engine().random();
    const int side = random.between(100, 200);
    Image& image = *parent.addAt<Image>(
        from, gameFolder.image(stainPicture(random.between(1, kStainPictures))), Size{side, side});
    image.fill.color = color;
    // From 0.01 to 0.3 darker, so that stains of one colour differ.
    image.fill.brightness = -random.between(1, 30) / 100.0;
    image.alpha = random.between(40, 70) / 100.0;
    image.setScale(kVanished);
    image.to({.position = to, .scale = 1, .time = Duration(random.between(20, 60))});
    // The delay outlasts the flight of at most 60ms, so the two tweens do not pull at y together.
    image.to({.y = to.y + random.between(10, 15),
              .alpha = 0,
              .time = Duration(random.between(1000, 1500)),
              .delay = 200ms,
              .easing = easing::inQuint,
              .onComplete = [&image] { image.remove(); }});
}

void Splash::burst(Group& parent, Vec2 at) const {
    EmitterOptions spray = kSpray;
    spray.color = color;
    newEmitter(parent, at, gameFolder.image(kSprayFile), spray);
}

void Splash::playSplat(Engine& engine) const {
    engine.audio().play(gameFolder.sound(fmt::format("splat{}.mp3", engine.random().between(1, 2))));
}

void Splash::createSplash(Group& parent, Vec2 at) const {
    Random& random = parent.engine().random();
    // A screen 768 high gives 468, so stains land between y 200 and 468 and have room below to run
    // down.
    const int lowest = static_cast<int>(parent.engine().screen().height()) - 300;
    const int stains = random.between(0, 3);
    for (int i = 0; i < stains; ++i)
        stain(parent, at, {at.x + random.between(1, 600) - 300, random.between(200, lowest)});
    // A cut without stains makes no splat; the spray comes regardless.
    if (stains > 0)
        playSplat(parent.engine());
    burst(parent, at);
}

std::vector<TexturePtr> Splash::prepare(Engine& engine, const GameFolder& gameFolder) {
    std::vector<TexturePtr> pictures{particlePicture(engine, gameFolder.image(kSprayFile), kSpray)};
    for (int number = 1; number <= kStainPictures; ++number)
        pictures.push_back(engine.textures().load(gameFolder.image(stainPicture(number))));
    for (const TexturePtr& picture : pictures)
        engine.renderer().prepare(picture);
    return pictures;
}

} // namespace daybook
