// The first stage of breakfast: fruit is carried from the shelf to the table and swiped in two, until ten
// halves have flown into the progress bar.
#pragma once

#include "core/booksystem/sceneitems/progressbar.hpp"
#include "core/libs/instructions/cut.hpp"
#include "engine/particles/emitterparameters.hpp"
#include "engine/physics/body.hpp"
#include "specialgames/breakfast/stage.hpp"
#include "specialgames/common/slashtrail.hpp"

namespace daybook::breakfast {

struct FruitKind;

class SliceFruit : public Stage {
public:
    using Stage::Stage;

private:
    /// A copy of a fruit of the shelf: in the child's hand, on the table or on its way back.
    struct Fruit : Image {
        Fruit(Engine& engine, const FruitKind& kind);

        const FruitKind& pType;
        TouchJoint tempJoint;
        /// Every point that a swipe has passed; absent until the fruit can be cut.
        std::optional<std::vector<Vec2>> pTouchedPoints;
        bool pMustDie = false;
    };

    void create() override;
    void didShow() override;

    void addShelfFruits(Vec2 shelf);
    void addTable();
    void loadSounds();
    void prepareOutlines();
    void loadSliceParticles();

    void onTouchMenuFruit(const FruitKind& kind, Vec2 shelfPlace, const Touch& touch);
    void onDragFruit(Fruit& fruit, const Touch& touch);
    void release(Fruit& fruit);
    void putBack(Fruit& fruit);
    void swipeOver(Fruit& fruit, Vec2 point);
    void drawSlashLine(const Touch& touch);

    void splitFruit(Fruit& fruit);
    void throwHalf(const Fruit& fruit, double side, Duration flightDelay);
    void throwJuiceDrop(const Fruit& fruit);
    void onHalfAnimationStart(Image& half);
    void onHalfAnimationComplete(Image& half);
    void raiseControls() const;

    std::map<std::string, Outline> pOutlines;
    std::map<std::string, EmitterParameters> pSliceParticles;
    std::vector<Ref<Fruit>> pTableFruits;
    bool pIsCarrying = false;
    int pHalves = 0;

    std::optional<SlashTrail> pTrail;
    Ref<ProgressBar> pProgressBar;
    Ref<CutHint> pCutHint;
};

} // namespace daybook::breakfast
