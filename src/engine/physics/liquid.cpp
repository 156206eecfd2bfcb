/*
 * Ties a `Fluid` to the physics world and shows it. Each step that the world runs moves the drops
 * on by one frame, so a paused world holds the liquid still too. Drawing reads the same drops:
 * first the joined surface, then bubbles over it.
 */
#include "engine/physics/liquid.hpp"

#include "engine/engine.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"

namespace daybook {
namespace {

constexpr int kDropsToABubble = 13;
constexpr int kBubbleSizes = 4;
constexpr double kMarginOffScreen = 200;

} // namespace

Liquid::Liquid(Engine& engine, const LiquidOptions& options)
    : DisplayObject(engine), pFluid(options.radius, options.colorMixing), pSurface(options.imageRadius),
      pBubble(engine.textures().load(options.image)), pImageRadius(options.imageRadius) {
    name = options.image.name;
    listen(engine.physics().stepped, [this] { flow(); });
}

void Liquid::addDrop(Vec2 at, Color color, Vec2 velocity) {
    pFluid.add({at, velocity, color, ++pPoured});
}

void Liquid::flow() {
    if (drops().empty())
        return;
    const Physics& physics = engine().physics();
    const Screen& screen = engine().screen();
    const Bounds region{-kMarginOffScreen, -kMarginOffScreen, screen.width() + kMarginOffScreen,
                        screen.height() + kMarginOffScreen};
    // Gravity comes in metres and drops move in content units: 9.8 becomes 294 at 30 units to the
    // metre.
    pFluid.advance(physics.gravity() * kUnitsPerMetre, physics.obstacles(), region);
}

void Liquid::draw(Canvas& canvas) const {
    pSurface.draw(canvas, drops());
    const Paint bubble{.image = pBubble};
    for (const Drop& drop : drops()) {
        if (drop.number % kDropsToABubble != 0)
            continue;
        // Drops 13, 26, 39 and 52 leave 1, 2, 3 and 0, so at an image radius of 8 the widths are
        // 7.6, 9.6, 11.6 and 5.6. The sizes take turns because 13 and 4 share no factor.
        const double width = pImageRadius * (0.7 + 0.25 * (drop.number % kBubbleSizes));
        canvas.quad(cornersOf(Bounds::around(drop.position, {width, width})), kWholeTexture, bubble);
    }
}

} // namespace daybook
