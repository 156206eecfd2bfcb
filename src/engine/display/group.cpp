/*
 * Keeps an ordered list of children, the last in front, and hands drawing, bounds and hit tests on
 * to them. The list and each child's parent pointer change together, in `insert` and `detach`.
 */
#include "engine/display/group.hpp"

#include <algorithm>

namespace daybook {

void Group::insert(DisplayObject& child, std::optional<std::size_t> index) {
    if (child.isRemoved())
        return;
    if (isRemoved()) {
        child.remove();
        return;
    }
    // A loop in the tree would make walks such as `toContent` endless.
    for (const Group* holder = this; holder; holder = holder->parent())
        if (holder == &child)
            throw Error("The group \"{}\" cannot be put inside itself", child.name);

    // Keeps the child alive while it is in neither list.
    const Ref<DisplayObject> moving = child;
    if (child.pParent)
        child.pParent->detach(child);
    // Counted after the child has left its old place: moving a to 2 in a, b, c gives b, c, a.
    const auto place = std::min(index.value_or(pChildren.size()), pChildren.size());
    pChildren.insert(pChildren.begin() + static_cast<std::ptrdiff_t>(place), moving);
    child.pParent = this;
}

void Group::adopt(DisplayObject& child) {
    // Must be worked out before `insert` changes the parent.
    if (child.pParent)
        child.position = contentToLocal(child.pParent->localToContent(child.position));
    insert(child);
}

void Group::removeChildren() {
    // Looks at the list afresh each time, since removing a child may run callbacks that change it.
    while (!pChildren.empty()) {
        const auto child = pChildren.back();
        detach(*child);
        child->remove();
    }
}

void Group::detach(DisplayObject& child) {
    child.pParent = nullptr;
    const auto found = std::find_if(pChildren.rbegin(), pChildren.rend(),
                                    [&](const auto& held) { return held.get() == &child; });
    // `base` points one past the element found, hence the step. The child must be in the list.
    pChildren.erase(std::next(found).base());
}

std::optional<Bounds> Group::localBounds() const {
    std::optional<Bounds> all;
    for (const auto& child : pChildren)
        if (const auto bounds = child->localBounds())
            include(all, child->placedBy(bounds)(*bounds));
    return all;
}

void Group::draw(Canvas& canvas) const {
    for (const auto& child : pChildren)
        child->render(canvas);
}

void Group::collectHits(Vec2 local, std::vector<Ref<DisplayObject>>& hits) {
    // From front to back, so the topmost hit comes first; the group adds no hit for itself.
    for (auto child = pChildren.rbegin(); child != pChildren.rend(); ++child)
        (*child)->hitTest(local, hits);
}

} // namespace daybook
