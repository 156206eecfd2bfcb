// Objects into containers: a list asks for so many of this and so many of that. The child drags them out of
// their boxes into the basket, from where each goes to the container of its type, and presses the check
// button. The boxes of what is not on the list are decoys.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/games/maths/container.hpp"
#include "core/booksystem/sceneitems/games/maths/onlookers.hpp"

namespace daybook::maths {

class FromListToContainers : public GameAbstract {
public:
    explicit FromListToContainers(App& app) : GameAbstract(app, "maths.fromlisttocontainers") {}

    /// Stops the voice and tells whether every count is right, which is also the child's answer if `judges`.
    /// Tells nothing while input is locked.
    std::optional<bool> checkResult(bool judges);

private:
    /// One line of the list.
    struct Wish {
        XmlNode pObjectXML;
        int pNumObjects = 1;
        Vec2 pSupplyPlace;
        Ref<Image> pBox;
        /// The one that waits unseen behind the box, if any.
        Ref<Image> pObject;
        Ref<Container> pContainer;
    };

    class Object;

    void build() override;
    void nextIteration() override;
    void checkResult() override { checkResult(true); }

    // `k` is a line of the list, from 0.
    void addWish(const XmlNode& objectXML);
    void addStatementCell(std::size_t k);
    void addContainer(std::size_t k);
    Ref<SimpleText> addNumber(Group& parent, std::string id, const XmlNode& xml, int number) const;
    Ref<Image> addBox(const XmlNode& objectXML, Vec2 at);
    void createObject(std::size_t k);
    void createFakeBoxes(const std::vector<XmlNode>& objects);
    void onTouchWrongBox(Image& box);

    void onPickObject(Object& object);
    void onMoveObject(const Object& object);
    void onDropObject(Object& object);
    void abandon(Object& object);
    bool isOverBasket(const Object& object) const;
    void sendBack(Object& object);
    void restBasket();
    /// The check button, then the hint, over whatever was added or is being carried.
    void raiseControls() const;
    void hintToFront() const;

    std::vector<XmlNode> pObjects;
    std::vector<Vec2> pCreationPositions;
    std::vector<Vec2> pSlots;
    XmlNode pCellXML;
    XmlNode pContainerXML;
    Ref<Onlookers> pCharacters;
    Ref<Image> pBasket;

    /// All that lasts for one iteration: the list and the containers, and, beside the check button so that
    /// what is carried can pass over it, the boxes and what is taken out of them.
    Ref<Group> pBoard;
    std::vector<Ref<DisplayObject>> pLoose;
    Ref<Group> pStatement;
    Ref<Group> pContainers;
    std::vector<Wish> pSolution;
};

} // namespace daybook::maths
