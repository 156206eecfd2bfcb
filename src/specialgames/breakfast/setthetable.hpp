// The last stage of breakfast: six things are carried from the window sill to their silhouettes on the table.
#pragma once

#include "core/booksystem/sceneitems/progressbar.hpp"
#include "specialgames/breakfast/stage.hpp"
#include "specialgames/common/snap.hpp"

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
        bool pPlaced = false;

        /// The only drop that counts as a wrong move.
        bool isFarTooHigh() const;
    };

    void create() override;
    void didShow() override;

    Snap onTouchObject(Thing& thing);
    void miss(const Thing& thing);
    void place(Thing& thing);
    void finish();
    void raiseUnplaced() const;
    void raiseControls() const;

    std::vector<Thing> pThings;
    int pPlacedCount = 0;
    Ref<ProgressBar> pProgressBar;
};

} // namespace daybook::breakfast
