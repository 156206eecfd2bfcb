/*
 * Samples an animation at a time and writes the values into a pose, or puts back the setup values
 * of just what it keys. Timelines address bones and slots by index, so both poses must have the
 * layout of the data.
 */
#include "engine/skeleton/skeletondata.hpp"

#include <algorithm>

namespace daybook {
namespace {

// A cubic from 0 to 1, whose first term is 0 and left out. The default 0 and 1 turn 0.25 into
// 0.15625; 1/3 and 2/3 would make it a straight line.
double eased(double t, double from, double to) {
    const double rest = 1 - t;
    return 3 * rest * rest * t * from + 3 * rest * t * t * to + t * t * t;
}

template <class Named>
std::optional<size_t> indexOf(const std::vector<Named>& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return i;
    return std::nullopt;
}

} // namespace

double Curve::at(Duration time) const {
    // There must be at least one key. The key found is later than `time` and the one before it is
    // not, so the division below is not by zero even when two keys share a time; such a pair makes
    // a jump.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](Duration t, const Key& key) { return t < key.time; });
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    const double progress = (time - last.time) / (next->time - last.time);
    return last.value + (next->value - last.value) * eased(progress, next->easeFrom, next->easeTo);
}

void SkeletonAnimation::apply(Duration time, Pose& pose) const {
    for (const auto& [bone, property, curve] : bones)
        pose.bones[bone].*property = curve.at(time);
    // Easing may overshoot the values of the keys, so colours are held to their range.
    for (const auto& [slot, channel, curve] : colors)
        pose.slots[slot].color.*channel = std::clamp(curve.at(time), 0.0, 1.0);
    // The last listed key whose time has come wins; before the first one the slot keeps what it
    // had.
    for (const auto& [slot, keys] : attachments)
        for (const auto& [from, attachment] : keys)
            if (from <= time)
                pose.slots[slot].attachment = attachment;
}

void SkeletonAnimation::undo(const Pose& setup, Pose& pose) const {
    for (const auto& [bone, property, curve] : bones)
        pose.bones[bone].*property = setup.bones[bone].*property;
    for (const auto& [slot, channel, curve] : colors)
        pose.slots[slot].color.*channel = setup.slots[slot].color.*channel;
    for (const auto& [slot, keys] : attachments)
        pose.slots[slot].attachment = setup.slots[slot].attachment;
}

std::optional<size_t> SkeletonData::boneIndex(std::string_view name) const {
    return indexOf(bones, name);
}

std::optional<size_t> SkeletonData::slotIndex(std::string_view name) const {
    return indexOf(slots, name);
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

} // namespace daybook
