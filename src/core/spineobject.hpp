// A skeletal animation on the screen, advancing by itself until it or a parent is removed:
//
//     auto sheep = newSpineObject(view(), {.skeletonFile = "images/sheep.json", .position = {200, 560}});
//     sheep->standUpright(0.5);
//     sheep->setAnimation(0, "jump", false, 100ms);
//     sheep->addAnimation(0, "walk", true);
#pragma once

#include "engine/display/group.hpp"
#include "engine/skeleton/animationstate.hpp"

namespace daybook {

class Skeleton;
class SkeletonView;
class SpineObject;

struct SpineOptions {
    std::string skeletonFile;
    /// When empty: the skeleton's file, with ".atlas" for ".json".
    std::string atlasFile;
    /// Put before the name of each atlas page. When absent: the skeleton's folder.
    std::optional<std::string> imagesPath;
    Vec2 position;
    std::string skin;
};

/// The payload of the event "spine".
struct SpineEvent {
    AnimationPhase phase;
    SpineObject& target;
    std::string animationName;
    /// Only with `AnimationPhase::AnimationEvent`.
    std::optional<KeyedEvent> data;
};

class SpineObject : public Group {
public:
    static constexpr const char* type = "spineobject";
    static constexpr const char* kEventName = "spine";

    /// Loops "idle" when the skeleton has it. Throws when one of its files is missing or damaged.
    SpineObject(Engine& engine, const SpineOptions& options);

    /// A skeleton's y axis points up, so it shows upside down until its vertical scale is negative.
    void standUpright(double size = 1) { scale = {size, -size}; }
    Handle onSpine(std::function<void(const SpineEvent&)> listener);

    // A name that the skeleton lacks is recorded as an error and changes nothing.
    void setAnimation(int track, std::string_view animation, bool loop, Duration mix = 0s,
                      double timeScale = 1);
    /// Starts `delay` after the track's last animation began or, with a delay of 0 or less, at its end.
    void addAnimation(int track, std::string_view animation, bool loop, Duration delay = 0s,
                      Duration mix = 0s);
    /// Brings a queued animation forward; how long it fades in is told when it is queued.
    void setMix(std::string_view from, std::string_view to, Duration time);
    std::optional<std::string> getCurrentAnimation(int track = 0) const;
    std::optional<Duration> getAnimationDuration(std::string_view animation) const;

    void pause();
    void resume() { pPaused = false; }

    /// Also puts the slots back to their setup pose. False when there is no such skin.
    bool setSkin(std::string_view skin);
    /// Tints every slot; each keeps its own alpha.
    void setFillColor(Color color);
    Skeleton& getSkeleton() const;
    Bone* findBone(std::string_view bone) const;
    Slot* findSlot(std::string_view slot) const;
    const Attachment* getAttachment(std::string_view slot, std::string_view attachment) const;
    void setAttachment(std::string_view slot, std::string_view attachment);
    void setToSetupPose();
    void updateWorldTransform();
    /// Of the attachments that are drawn, in the skeleton's axes.
    Bounds getBounds() const;

private:
    const SkeletonAnimation* requireAnimation(std::string_view animation, std::string_view complaint) const;
    void step();
    void report();

    Ref<SkeletonView> pView;
    AnimationState pState;
    std::optional<Duration> pPreviousTime;
    bool pPaused = false;
    bool pIsReporting = false;
};

/// Records an error and gives no object when the skeleton file does not exist.
Ref<SpineObject> newSpineObject(Group& parent, const SpineOptions& options);

} // namespace daybook
