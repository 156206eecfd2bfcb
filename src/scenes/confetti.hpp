// Confetti that sways down over the whole screen, a new piece every frame, for as long as the group lives.
#pragma once

#include "engine/display/group.hpp"

namespace daybook {

class Confetti : public Group {
public:
    static constexpr std::size_t kMostPieces = 200;

    Confetti(Engine& engine, int initialPieces);

private:
    struct Piece {
        Ref<DisplayObject> shape;
        double pOriginalX;
        /// Per frame, like the other two speeds.
        int pSpeedY;
        /// The sway: degrees of its phase a frame, the phase, and how far it goes.
        int pSpeedX;
        int pAngleX;
        int pAmplitudeX;
        int pRotationSpeed;

        void fall();
    };

    void createConfetti();
    void onEnterFrame();

    std::vector<Piece> pPieces;
};

} // namespace daybook
