// A liquid, poured drop by drop. It falls with the world's gravity and flows around its bodies, which it does
// not push, and its colours mix. Leave it at its parent's origin: drops lie in the same coordinates as
// bodies.
#pragma once

#include "engine/display/displayobject.hpp"
#include "engine/physics/liquidsurface.hpp"

namespace daybook {

struct LiquidOptions {
    /// Shown, as a bubble, on one drop in every few.
    File image = "liquidparticle.png";
    /// The room that a drop takes, and how large it looks.
    double radius = 6;
    double imageRadius = 8;
    double colorMixing = 0.01;
};

class Liquid : public DisplayObject {
public:
    explicit Liquid(Engine& engine, const LiquidOptions& options = {});

    /// The velocity is in content units a second. A drop that falls well off the screen is gone.
    void addDrop(Vec2 at, Color color, Vec2 velocity = {});
    std::span<const Drop> drops() const { return pFluid.drops(); }

    std::optional<Bounds> localBounds() const override { return std::nullopt; }

protected:
    void draw(Canvas& canvas) const override;
    void onRemove() override { pBubble = nullptr; }

private:
    void flow();

    Fluid pFluid;
    mutable LiquidSurface pSurface;
    TexturePtr pBubble;
    double pImageRadius;
    int pPoured = 0;
};

} // namespace daybook
