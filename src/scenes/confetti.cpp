#include "scenes/confetti.hpp"

#include "core/look.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

#include <cmath>

namespace daybook {
namespace {

constexpr Color kColors[] = {Color::hex(0xa55a9d), Color::hex(0xfede02), Color::hex(0x0282cc),
                             Color::hex(0x6bc629), Color::hex(0xe4211d)};
constexpr double kStartY = -40;
/// A white disc, and the side of the picture round it.
constexpr const char* kPiece = "resource/gamecompleted/confetti.png";
constexpr double kDiscDiameter = 128;
constexpr double kPictureSide = 130;
constexpr Bounds kAir{-100, -100, 1500, 1500};

} // namespace

Confetti::Confetti(Engine& engine, int initialPieces) : Group(engine) {
    name = "confetti";
    for (int n = 0; n < initialPieces; ++n)
        createConfetti();
    onFrame([this] { onEnterFrame(); });
}

void Confetti::createConfetti() {
    Random& random = engine().random();
    const Vec2 start{random.between(1, static_cast<int>(engine().screen().width())), kStartY};
    const int radius = random.between(5, 20);
    // A picture rather than a circle of plain colour: in software its two triangles cost far less to draw
    // than the many thin ones of a smooth outline, and a screenful of pieces is drawn every frame.
    const double side = 2 * radius * kPictureSide / kDiscDiameter;
    const auto shape = addAt<Image>(start, kPiece, Size{side, side});
    shape->fill.color = random.pick(kColors);
    shape->to({.xScale = kVanished,
               .time = random.between(500, 1000) * 1ms,
               .easing = easing::thereAndBack,
               .iterations = kForever});

    const int spin = random.between(6, 15);
    pPieces.push_back({.shape = shape,
                       .pOriginalX = start.x,
                       .pSpeedY = random.between(10, 15),
                       .pSpeedX = random.between(5, 10),
                       .pAngleX = random.between(1, 360),
                       .pAmplitudeX = random.between(10, 20),
                       .pRotationSpeed = random.percentBelow(50) ? -spin : spin});
}

void Confetti::onEnterFrame() {
    for (Piece& piece : pPieces) {
        if (kAir.contains(piece.shape->position))
            piece.fall();
        else
            piece.shape->remove();
    }
    std::erase_if(pPieces, [](const Piece& piece) { return !piece.shape; });
    if (pPieces.size() < kMostPieces)
        createConfetti();
}

void Confetti::Piece::fall() {
    pAngleX = (pAngleX + pSpeedX) % 360;
    shape->position = {pOriginalX + pAmplitudeX * std::sin(radians(pAngleX)), shape->position.y + pSpeedY};
    shape->rotation += pRotationSpeed;
}

} // namespace daybook
