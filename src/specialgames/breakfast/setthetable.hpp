// The last stage of breakfast: six things are carried from the window sill to their silhouettes on the table.
#pragma once

#include "core/booksystem/sceneitems/progressbar.hpp"
#include "core/libs/instructions/hint.hpp"
#include "specialgames/breakfast/stage.hpp"

namespace daybook::breakfast {

class SetTheTable : public Stage {
public:
    using Stage::Stage;

    /// Goes straight to the first stage, which needs no restart hop to be fresh.
    void startGame(int level) override;

private:
    struct Thing {
        Ref<Image> image;
        Ref<Image> pReference;
        Vec2 pOriginalPos;
        double pOriginalScale;
        bool pPlaced = false;
    };

    void create() override;
    void didShow() override;

    void makeCarriable(Thing& thing);
    void sendBack(const Thing& thing);
    void place(Thing& thing);
    void finish();
    void raiseUnplaced() const;
    void raiseControls() const;

    std::vector<Thing> pThings;
    int pPlacedCount = 0;
    Ref<ProgressBar> pProgressBar;
    Ref<Hint> pDragHint;
};

} // namespace daybook::breakfast
