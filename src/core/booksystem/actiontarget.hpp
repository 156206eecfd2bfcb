// What a book's actions work on and come from: a scene item, a page or the book scene itself.
#pragma once

#include "engine/display/group.hpp"

#include <map>

namespace daybook {

class Scene;
struct ActionRecord;

class ActionTarget {
public:
    virtual ~ActionTarget() = default;

    /// Empty for an item without an id, which no action can name.
    std::string pId;
    Ref<Group> pDisplayGroup;
    /// The tweens that "playTransition" runs, by id.
    std::map<std::string, Tween> pTransitions;
};

/// A target of the actions "reset" and "resetText".
class Resettable {
public:
    virtual ~Resettable() = default;
    virtual void reset() = 0;
};

/// A target of the actions that leaf through a longer text.
class Leafable {
public:
    virtual ~Leafable() = default;
    virtual void nextParagraph(const ActionRecord& action, Scene* bookScene) = 0;
    virtual void previousParagraph(const ActionRecord& action, Scene* bookScene) = 0;
    virtual void gotoPage(const std::string& pageId) = 0;
};

} // namespace daybook
