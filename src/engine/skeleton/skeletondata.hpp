// What a skeleton file holds: a tree of bones, the slots that hang pictures on them, and the animations.
// It never changes once read; a `Skeleton` is one posed instance of it.
#pragma once

#include "engine/base/duration.hpp"
#include "engine/math/color.hpp"
#include "engine/math/transform.hpp"

#include <map>
#include <string>
#include <vector>

namespace daybook {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// A rectangle of an atlas page, in pixels.
struct AtlasRegion {
    size_t page = 0;
    Bounds pixels;
};

/// The text form has a line `page FILE` for each image, followed by its `region NAME X Y WIDTH HEIGHT` lines.
struct SkeletonAtlas {
    std::vector<std::string> pages;
    ByName<AtlasRegion> regions;

    /// Throws an error that names `file`.
    static SkeletonAtlas parse(const std::string& text, const std::string& file);
};

/// A picture that a slot can show.
struct Attachment {
    AtlasRegion region;
    /// Where the picture lies in the axes of the slot's bone.
    Bounds box;
};

/// A bone, in the axes of its parent.
struct Bone {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
};

struct Slot {
    Color color;
    /// Empty when the slot shows nothing.
    std::string attachment;
};

/// The state of every bone and slot, in the order of the data.
struct Pose {
    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

/// A number over time. It holds its first and last value before and after its keys.
struct Curve {
    struct Key {
        Duration time;
        double value = 0;
        /// The inner control points of the cubic that eases the way to this key.
        double easeFrom = 0;
        double easeTo = 1;
    };
    std::vector<Key> keys;

    double at(Duration time) const;
};

struct KeyedEvent {
    Duration time;
    std::string name;
    std::string text;
};

struct SkeletonAnimation {
    template <class Target>
    struct Timeline {
        size_t index = 0;
        double Target::*property = nullptr;
        Curve curve;
    };
    struct AttachmentTimeline {
        size_t slot = 0;
        std::vector<std::pair<Duration, std::string>> keys;
    };

    std::string name;
    Duration duration{};
    std::vector<Timeline<Bone>> bones;
    std::vector<Timeline<Color>> colors;
    std::vector<AttachmentTimeline> attachments;
    std::vector<KeyedEvent> events;

    /// Sets what the animation keys, and leaves the rest of the pose alone.
    void apply(Duration time, Pose& pose) const;
    /// Gives what the animation keys its value in `setup` again.
    void undo(const Pose& setup, Pose& pose) const;
};

struct SkeletonData {
    struct BoneData {
        std::string name;
        /// Always comes before its children.
        std::optional<size_t> parent;
    };
    struct SlotData {
        std::string name;
        size_t bone = 0;
    };
    /// The attachments of each slot.
    using Skin = std::vector<ByName<Attachment>>;

    static constexpr const char* kDefaultSkin = "default";

    std::vector<BoneData> bones;
    /// Back to front.
    std::vector<SlotData> slots;
    Pose setup;
    ByName<Skin> skins;
    ByName<SkeletonAnimation> animations;

    /// Throws an error that names `file`.
    static SkeletonData parse(const std::string& json, const SkeletonAtlas& atlas, const std::string& file);

    std::optional<size_t> boneIndex(std::string_view name) const;
    std::optional<size_t> slotIndex(std::string_view name) const;
    const SkeletonAnimation* findAnimation(std::string_view name) const;
};

} // namespace daybook
