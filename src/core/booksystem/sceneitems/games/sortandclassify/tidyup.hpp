// Tidy up into containers: things drop onto the floor, and the child drags each into the container that it
// belongs in. A lid opens while a thing hovers over it.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/libs/instructions/drag.hpp"

namespace daybook::sortandclassify {

class TidyUp : public GameAbstract {
public:
    explicit TidyUp(App& app) : GameAbstract(app, "sortandclassify.tidyup") {}

private:
    struct Container {
        int id = 0;
        /// Where things fly in.
        Vec2 center;
        Ref<Group> group;
        Ref<Image> open;
        Ref<Image> closed;

        void setOpen(bool isOpen) const;
    };

    struct Object {
        Ref<Image> image;
        int containerId = 0;
        Vec2 home;

        void sendHome() const;
    };

    void build() override;
    void nextIteration() override;

    Container createContainer(const XmlNode& xml) const;
    Object letFall(const XmlNode& xml, Vec2 home);
    void showHintFor(const Object& object);

    Drag onTouchObject(const Object& object);
    void hover(const Object& object) const;
    void drop(const Object& object);
    void putAway(const Object& object, const Container& container);
    void objectInContainer(const Object& object);

    /// Each gives the first that fits, or null.
    const Container* getContainerById(int id) const;
    const Container* containerUnder(const Object& object) const;
    void closeContainers() const;

    std::vector<Container> pContainers;
    std::vector<XmlNode> pItems;
    std::size_t pNumObjects = 0;
    std::size_t pNumPutAway = 0;
};

} // namespace daybook::sortandclassify
