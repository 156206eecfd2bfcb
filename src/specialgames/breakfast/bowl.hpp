// The cereal bowl: its milk, and the cereal that floats on it. So that the pieces overlap as if the bowl had
// depth, each belongs to one of four layers, which pass through one another and have a bobbing floor each.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"

namespace daybook::breakfast {

inline constexpr Color kChocolate = Color::hex(0x55391d);

enum class Milk { Chocolate, Plain };

class Bowl : public Group {
public:
    /// It stays at its parent's origin, and draws the bowl around `center`.
    Bowl(Engine& engine, Vec2 center);

    /// One frame's worth.
    void pour(Milk milk);
    /// Drops a piece of the cereal numbered 1 to 4 from a point above the bowl.
    void addPiece(int cereal, Vec2 from);
    /// Clears away what was spilt, and moves the waves on by a frame.
    void advance(bool isPouring);

    /// From 0.5 to 1.
    double milkLevel() const { return pMilk->scale.y; }
    /// Spilt ones included.
    int piecesMade() const { return pPiecesMade; }

    /// For what pours: it shows in front of the milk, and behind the pieces.
    Ref<Group> pInside;
    /// For what hides the pieces until they leave their box.
    Ref<Group> pOverPieces;

private:
    struct Strip {
        Ref<Rect> body;
        double pOriginalY;
        double pRealY;
        double pAngle;
    };

    void addWalls(Vec2 center);
    void addFloors(Vec2 center);

    Ref<Image> pMilk;
    Ref<Group> pPieces;
    std::vector<Strip> pGrounds;
    double pWaveForce = 0;
    bool pThereIsMilk = false;
    int pChocolateFrames = 0;
    int pPouringFrames = 0;
    int pPiecesMade = 0;
};

} // namespace daybook::breakfast
