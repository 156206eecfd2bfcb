// Complete the series: a row begins with a repeating pattern, and the child carries it on by dragging copies
// of the source items to the row's positions, one after the other.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/games/maths/onlookers.hpp"

namespace daybook::maths {

/// Indices of `items` items, from `shortest` to `longest` of them. It ends with another than it starts with,
/// unless there is only one item, or room for only one.
std::vector<int> drawPattern(Random& random, int items, int shortest, int longest);

class Series : public GameAbstract {
public:
    explicit Series(App& app) : GameAbstract(app, "maths.series") {}

    /// The index of the first of `pEndPositions` that holds nothing.
    std::optional<std::size_t> findFirstFreePosition() const;

    std::vector<Ref<DisplayObject>> pEndPositions;

private:
    /// A dragged copy of a source item.
    struct Copy {
        Group& picture;
        int item = 0;
        Vec2 home;
    };

    void build() override;
    void nextIteration() override;

    Ref<Group> addPicture(Group& parent, std::string id, const XmlNode& xml, Vec2 at = {}) const;
    /// A picture that stands on `foot`.
    Ref<Group> addPiece(std::string id, int item, Vec2 foot) const;
    void addSourceItem(int item);
    void layPattern(int length);

    void onCreateObject(int item, const Touch& touch);
    Drag onObjectTouch(const Copy& copy);
    void drop(const Copy& copy);
    void place(const Copy& copy);
    static void sendHome(const Copy& copy);
    static void destroyItem(Group& copy) { copy.remove(); }

    std::vector<Vec2> pPositions;
    Ref<Onlookers> pCharacters;

    /// All that lasts for one iteration.
    Ref<Group> pBoard;
    std::vector<XmlNode> pItems;
    /// The item that belongs at each position of the row.
    std::vector<int> pSolution;
    /// The next position to fill, from 0.
    std::size_t pIndex = 0;
};

} // namespace daybook::maths
