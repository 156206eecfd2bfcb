// Sums on a number pad: an addition is shown with dots and spoken, and the child counts the dots of the sum
// and taps its number. The sums grow from iteration to iteration.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/games/maths/operations.hpp"

namespace daybook::maths {

/// The row of the difficulty table for an iteration, counted from 1.
OperationRules additionRulesFor(int iteration);

class AdditionAndItemsCount : public GameAbstract {
public:
    explicit AdditionAndItemsCount(App& app) : GameAbstract(app, "additionanditemscount") {}

private:
    /// A number's numeral, over its dots.
    struct Amount {
        Ref<Image> pDots;
        Ref<Image> pNumber;
    };

    void build() override;
    void customStartGame() override { pOldOperations.clear(); }
    void nextIteration() override;

    void addButton(int number);
    Amount addAmount(Group& parent, Vec2 at, int number) const;
    void pulseAndSay(Image& numeral, int number, Duration delay, Callback then);
    void onTouchButton(int number);

    std::vector<Operation> pOldOperations;
    int pSolution = 0;
    /// That of 1 comes first.
    std::vector<Ref<Image>> pButtons;
    Ref<Group> pTextItem;
    Ref<Group> pSolutionItems;
    Amount pSum;
};

} // namespace daybook::maths
