// Anything on the screen. Objects are made with `Group::add`, held through `Ref`, and live until they or one
// of their parents are removed. Each is an `Owner`: its listeners, timers and tweens end with it.
#pragma once

#include "engine/base/owner.hpp"
#include "engine/display/ref.hpp"
#include "engine/input/events.hpp"
#include "engine/render/canvas.hpp"
#include "engine/time/tween.hpp"

#include <any>

namespace daybook {

class Group;

/// An event that data refers to by name, such as "onLoad".
struct Event {
    std::string name;
    std::any payload;

    /// Null when the payload is of another type.
    template <class T>
    const T* as() const {
        return std::any_cast<T>(&payload);
    }
};

/// An object shows, and is hit, only where its mask is white. The mask is centred on `position`, in the
/// object's own coordinates.
struct Mask {
    TexturePtr image;
    Vec2 position;
    Vec2 scale{1, 1};
    /// Without an image, a window of this size.
    std::optional<Size> window;

    bool isSet() const { return image || window; }
    /// Maps the unit square onto the mask.
    Transform placement() const;
    bool lets(Vec2 point) const;
};

class DisplayObject : public Owner, public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(Engine& engine) : Owner(engine) {}

    /// What the driver and the tests know it by: an image's file, a layout item's id.
    std::string name;
    /// Where its anchor point lies in its parent's coordinates.
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
    /// As a share of its bounds. Lines and plain groups have none: their origin is at `position`.
    Vec2 anchor{0.5, 0.5};
    double alpha = 1;
    bool visible = true;
    /// Takes touches even while invisible or fully transparent.
    bool hitTestable = false;
    /// Handed down by a group to the children that have none of their own.
    BlendMode blend = BlendMode::Normal;
    Mask mask;

    void setScale(double both) { scale = {both, both}; }
    void setMask(const File& image);

    // The tree

    /// Null for the stage and after removal.
    Group* parent() const { return pParent; }
    void toFront();
    void toBack();
    /// Takes it and its children off the screen for good and ends their tasks. Safe at any time, also twice.
    void remove();
    bool isRemoved() const { return hasEnded(); }

    // Geometry

    /// In its own coordinates; nothing for an empty group.
    virtual std::optional<Bounds> localBounds() const = 0;
    /// Before scaling and turning.
    Size size() const { return localBounds().value_or(Bounds{}).size(); }
    /// On the screen, invisible children included.
    Bounds contentBounds() const;
    Transform toParent() const;
    Transform toContent() const;
    Vec2 localToContent(Vec2 point = {}) const { return toContent()(point); }
    Vec2 contentToLocal(Vec2 point) const;

    // Tweens

    Handle to(Tween tween);
    void cancelTweens();
    /// Only its tweens with this tag.
    void cancelTagged(std::string_view tag);

    // Input and events

    Signal<Touch> touched;
    Signal<Tap> tapped;
    Signal<Event> dispatched;

    /// A listener takes the event or nothing, and returns true to keep it from what lies below.
    template <class Listener>
    Handle onTouch(Listener listener) {
        return listen(touched, std::move(listener));
    }
    template <class Listener>
    Handle onTap(Listener listener) {
        return listen(tapped, std::move(listener));
    }
    Handle on(std::string eventName, std::function<void(const Event&)> listener);
    void dispatch(std::string eventName, std::any payload = {});
    /// Consumes every touch and tap that reaches it.
    void swallowTouches();
    /// Ends all listeners to its touches, taps and events.
    void removeListeners();

    /// The rest of this touch comes here alone, wherever the finger goes. An object follows one finger: the
    /// latest.
    void takeFocus(const Touch& touch);
    void releaseFocus();
    bool hasFocus() const;
    bool hasFocus(const Touch& touch) const;

    // For the engine and for new kinds of object

    /// Draws it, placed, faded and masked, if it shows.
    void render(Canvas& canvas) const;
    /// Appends what is hit at `point`, given in the parent's coordinates, topmost first.
    void hitTest(Vec2 point, std::vector<Ref<DisplayObject>>& hits);

protected:
    /// Draws in the object's own coordinates.
    virtual void draw(Canvas& canvas) const = 0;
    virtual bool isAnchored() const { return true; }
    virtual bool covers(Vec2 local) const;
    virtual void collectHits(Vec2 local, std::vector<Ref<DisplayObject>>& hits);
    /// Runs once, at removal, to let go of textures and the like: handles may keep the object itself for
    /// long.
    virtual void onRemove() {}

private:
    friend class Group;

    bool shows() const { return visible && alpha > 0; }
    /// `toParent` for bounds that are already known: those of a group take a walk through all it holds.
    Transform placedBy(const std::optional<Bounds>& bounds) const;

    Group* pParent = nullptr;
};

} // namespace daybook
