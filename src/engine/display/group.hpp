// A display object that holds others, back to front, and the way in which every object is made:
//
//     auto ball = view().add<Image>("ball.png", Size{120, 120});
#pragma once

#include "engine/display/displayobject.hpp"

namespace daybook {

class Group : public DisplayObject {
public:
    explicit Group(Engine& engine) : DisplayObject(engine) {}
    ~Group() override { removeChildren(); }

    /// False: the children's origin lies at `position`. True: the anchor point of their bounds does.
    bool anchorChildren = false;

    /// Makes an object in front of the other children. Its constructor is given the engine, then `args`; it
    /// may add children and listeners, but cannot yet take a `Ref` to itself.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        auto object = std::make_shared<T>(engine(), std::forward<Args>(args)...);
        insert(*object);
        return Ref<T>(std::move(object));
    }

    /// As `add`, placed at `at`.
    template <class T, class... Args>
    Ref<T> addAt(Vec2 at, Args&&... args) {
        auto object = add<T>(std::forward<Args>(args)...);
        object->position = at;
        return object;
    }

    /// Moves an object here from wherever it is, keeping its `position`: to the front, or to a place counted
    /// from the back. An object given to a removed group is removed.
    void insert(DisplayObject& child, std::optional<std::size_t> index = {});
    /// As `insert`, but the object's anchor point stays where it is on the screen.
    void adopt(DisplayObject& child);
    void removeChildren();

    /// Take a copy to add or remove while going through them.
    const std::vector<Ref<DisplayObject>>& children() const { return pChildren; }

    std::optional<Bounds> localBounds() const override;

protected:
    void draw(Canvas& canvas) const override;
    bool isAnchored() const override { return anchorChildren; }
    void collectHits(Vec2 local, std::vector<Ref<DisplayObject>>& hits) override;
    void onRemove() override { removeChildren(); }

private:
    friend class DisplayObject;
    void detach(DisplayObject& child);

    std::vector<Ref<DisplayObject>> pChildren;
};

/// A group that centres its children's bounds on its position.
class AnchoredGroup : public Group {
public:
    explicit AnchoredGroup(Engine& engine) : Group(engine) { anchorChildren = true; }
};

} // namespace daybook
