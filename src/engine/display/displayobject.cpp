/*
 * Places, draws, hit-tests and removes a single object of the display tree. Drawing goes down the
 * tree with a canvas state that each object multiplies by its own, while hit testing carries the
 * point down through inverse transforms. Both pass through the mask before they reach the part
 * that subclasses override. Removal ends the object's tasks and listeners before it leaves its
 * parent.
 */
#include "engine/display/displayobject.hpp"

#include "engine/display/group.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/time/tweens.hpp"

#include <algorithm>

namespace daybook {

Transform Mask::placement() const {
    // An image takes precedence over a window. A 100 by 50 image at scale 2 covers 200 by 100, and
    // half of that is taken off to centre it on `position`.
    const Vec2 extent = (image ? image->size() : window.value_or(Size{})).asVector() * scale;
    return Transform::of(position - extent / 2, 0, extent);
}

bool Mask::lets(Vec2 point) const {
    if (!isSet())
        return true;
    const auto toUnit = placement().inverse();
    // A mask scaled to nothing has no inverse and lets no point through.
    if (!toUnit || !kWholeTexture.contains((*toUnit)(point)))
        return false;
    if (!image)
        return true;

    const Vec2 uv = (*toUnit)(point);
    const Stencil& stencil = image->stencil();
    // At the very edge uv is 1, which for a width of 64 would give column 64; the last one is 63.
    const int x = std::min(static_cast<int>(uv.x * stencil.width), stencil.width - 1);
    const int y = std::min(static_cast<int>(uv.y * stencil.height), stencil.height - 1);
    return stencil.through.at(static_cast<std::size_t>(y * stencil.width + x));
}

void DisplayObject::setMask(const File& image) {
    mask = {.image = engine().textures().load(image)};
}

void DisplayObject::toFront() {
    if (pParent)
        pParent->insert(*this);
}

void DisplayObject::toBack() {
    if (pParent)
        pParent->insert(*this, 0);
}

void DisplayObject::remove() {
    if (isRemoved())
        return;
    engine().retire(shared_from_this());
    // From here on `isRemoved` is true, so a callback that calls `remove` again returns at once.
    end();
    removeListeners();
    releaseFocus();
    onRemove();
    mask = {};
    // Comes last because it drops the parent's reference to this object.
    if (pParent)
        pParent->detach(*this);
}

Transform DisplayObject::toParent() const {
    return placedBy(isAnchored() ? localBounds() : std::nullopt);
}

Transform DisplayObject::placedBy(const std::optional<Bounds>& bounds) const {
    Transform transform = Transform::of(position, rotation, scale);
    // Moves the anchor point onto `position`. With bounds from (0, 0) to (100, 40) and an anchor
    // of one half, local (50, 20) lands there, however the object is turned or scaled.
    if (bounds && isAnchored())
        transform.offset = transform(-(bounds->topLeft() + bounds->size().asVector() * anchor));
    return transform;
}

Transform DisplayObject::toContent() const {
    return pParent ? pParent->toContent() * toParent() : toParent();
}

Bounds DisplayObject::contentBounds() const {
    return toContent()(localBounds().value_or(Bounds{}));
}

Vec2 DisplayObject::contentToLocal(Vec2 point) const {
    const auto toLocal = toContent().inverse();
    return toLocal ? (*toLocal)(point) : Vec2{};
}

Handle DisplayObject::to(Tween tween) {
    return Handle(engine().tweens().start(*this, std::move(tween)));
}

void DisplayObject::cancelTweens() {
    engine().tweens().cancel(*this);
}

void DisplayObject::cancelTagged(std::string_view tag) {
    engine().tweens().cancel(*this, tag);
}

Handle DisplayObject::on(std::string eventName, std::function<void(const Event&)> listener) {
    return listen(dispatched,
                  [wanted = std::move(eventName), call = std::move(listener)](const Event& event) {
                      // Every listener made here hears every event and compares the name itself.
                      // It returns nothing, so it never consumes one.
                      if (event.name == wanted)
                          call(event);
                  });
}

void DisplayObject::dispatch(std::string eventName, std::any payload) {
    dispatched.emit({std::move(eventName), std::move(payload)});
}

void DisplayObject::swallowTouches() {
    onTouch([] { return true; });
    onTap([] { return true; });
}

// Removal needs this besides `end`, because listeners that other owners added to these signals are
// not in this object's task list.
void DisplayObject::removeListeners() {
    touched.clear();
    tapped.clear();
    dispatched.clear();
}

void DisplayObject::takeFocus(const Touch& touch) {
    if (!isRemoved())
        engine().input().setFocus(*this, touch.finger);
}

void DisplayObject::releaseFocus() {
    engine().input().releaseFocus(*this);
}

bool DisplayObject::hasFocus() const {
    return engine().input().fingerOn(*this).has_value();
}

bool DisplayObject::hasFocus(const Touch& touch) const {
    return engine().input().fingerOn(*this) == touch.finger;
}

void DisplayObject::render(Canvas& canvas) const {
    if (!shows())
        return;
    const Canvas::State outer = canvas.state;
    // Alpha above 1 counts as 1, so an object cannot undo its parent's fading: 0.5 outside and 2
    // here still give 0.5.
    canvas.state = {outer.transform * toParent(), outer.alpha * std::min(alpha, 1.0),
                    blend == BlendMode::Normal ? outer.blend : blend};
    if (mask.isSet())
        canvas.pushMask(mask.image, mask.placement());
    draw(canvas);
    if (mask.isSet())
        canvas.popMask();
    // Siblings are drawn on the same canvas and must find the parent's state again.
    canvas.state = outer;
}

void DisplayObject::hitTest(Vec2 point, std::vector<Ref<DisplayObject>>& hits) {
    if (!shows() && !hitTestable)
        return;
    // An object scaled to nothing has no inverse and cannot be hit.
    const auto toLocal = toParent().inverse();
    if (toLocal && mask.lets((*toLocal)(point)))
        collectHits((*toLocal)(point), hits);
}

bool DisplayObject::covers(Vec2 local) const {
    const auto bounds = localBounds();
    return bounds && bounds->contains(local);
}

void DisplayObject::collectHits(Vec2 local, std::vector<Ref<DisplayObject>>& hits) {
    if (covers(local))
        hits.emplace_back(*this);
}

} // namespace daybook
