// The sorting quiz: cards of several groups lie mixed on one stack. The child deals them into the slots of
// their groups and presses the check button.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/games/sortandclassify/places.hpp"

namespace daybook::sortandclassify {

class Quiz : public GameAbstract {
public:
    explicit Quiz(App& app) : GameAbstract(app, "sortandclassify.quiz") {}

private:
    struct Card {
        Ref<Image> image;
        std::size_t group = 0;
    };

    void build() override;
    void nextIteration() override;
    void checkResult() override;

    void dealGroup(const XmlNode& xml, std::size_t group);
    Drag onTouchPiece(Image& card);
    void drop(Image& card);
    bool holdsItsOwn(const Place& slot) const;

    Vec2 pStack;
    /// The example pictures and the cards of the iteration.
    Ref<Group> pTable;
    std::vector<Card> pCards;
    std::vector<Place> pSlots;
};

} // namespace daybook::sortandclassify
