/*
 * Keeps, for each track, the entries that are playing and a queue of those to come. `advance`
 * moves their times, starts queued entries at their exact moment and gathers notices; `apply` then
 * turns the times into a pose, and `takeNotice` hands the notices out in order. A replaced entry
 * stays below the new one until that one has full weight. Once a track exists it has at least one
 * playing entry, which the calls to `back` rely on.
 */
#include "engine/skeleton/animationstate.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {
namespace {

// Frame times do not add up exactly, and a mark must not be missed by a rounding error.
constexpr Duration kSlack = 0.001ms;
// A long step through a very short loop reports no more loops than this.
constexpr int kMostLoopsInAStep = 16;

// Attachments cannot be blended: those of `to` show at once.
void blend(Pose& from, const Pose& to, double weight) {
    for (size_t i = 0; i < from.bones.size(); ++i)
        for (const auto property : {&Bone::x, &Bone::y, &Bone::rotation, &Bone::scaleX, &Bone::scaleY})
            from.bones[i].*property = std::lerp(from.bones[i].*property, to.bones[i].*property, weight);
    for (size_t i = 0; i < from.slots.size(); ++i)
        from.slots[i] = {lerp(from.slots[i].color, to.slots[i].color, weight), to.slots[i].attachment};
}

} // namespace

// With a duration of 1 s, a time of 2.5 s gives 2 s. `loops` is false for a duration of 0, which
// keeps it out of the division.
Duration AnimationState::Entry::loopStart() const {
    return loops() ? animation->duration * std::floor((time + kSlack) / animation->duration) : 0ms;
}

// A single run of 1 s that already stands at 1.4 s ends at 1.4 s, so what is queued behind it
// starts now and not in the past.
Duration AnimationState::Entry::end() const {
    return std::max(time, loopStart() + animation->duration);
}

// A mix of 0 gives full weight at once and is not divided by. Otherwise 50 ms into a mix of 200 ms
// gives 0.25.
double AnimationState::Entry::weight() const {
    return mixed + kSlack >= playback.mix ? 1 : mixed / playback.mix;
}

// Only the address of the animation is kept, here and in the notices, so it must outlive both.
void AnimationState::set(int track, const SkeletonAnimation& animation, Playback playback) {
    pTracks[track].queue.clear();
    start(pTracks[track], {&animation, playback});
}

void AnimationState::add(int index, const SkeletonAnimation& animation, Playback playback, Duration delay) {
    Track& track = pTracks[index];
    // On an empty track the delay becomes a wait in real time, counted down by `advance`.
    if (track.playing.empty())
        return start(track, {&animation, playback, delay});
    if (delay <= 0s) {
        const Entry& last = track.queue.empty() ? track.playing.back() : track.queue.back();
        // Behind a fresh entry of 1 s with a declared mix of 0.2 s, a delay of 0 becomes 0.8 s. A
        // pair without a declared mix counts as 0.
        delay += last.end() - pMixes[{last.animation, &animation}];
    }
    track.queue.push_back({&animation, playback, delay});
}

// This time only moves the start of a queued entry forward; how long the blend lasts comes from
// its `Playback`.
void AnimationState::setMix(const SkeletonAnimation& from, const SkeletonAnimation& to, Duration time) {
    pMixes[{&from, &to}] = time;
}

const SkeletonAnimation* AnimationState::current(int track) const {
    const auto found = pTracks.find(track);
    return found == pTracks.end() ? nullptr : found->second.playing.back().animation;
}

void AnimationState::start(Track& track, Entry entry) {
    entry.playback.timeScale = std::max(entry.playback.timeScale, 0.0);
    track.playing.push_back(entry);
    // Given at once, even when the entry still has a delay to wait out.
    pNotices.push_back({AnimationPhase::Start, entry.animation});
}

void AnimationState::advance(Duration step) {
    for (auto& [index, track] : pTracks)
        advance(track, step);
}

// The step is cut where a queued entry takes over, so that a chain of animations keeps its time.
void AnimationState::advance(Track& track, Duration step) {
    Duration& waiting = track.playing.back().delay;
    // The step must not be negative, as `clamp` needs its bounds in order. A wait of 300 ms takes
    // that much from a step of 500 ms and leaves 200 ms to play.
    const Duration waited = std::clamp(waiting, Duration{}, step);
    waiting -= waited;
    step -= waited;
    if (waiting > kSlack)
        return;

    while (!track.queue.empty()) {
        const Entry& current = track.playing.back();
        Entry next = track.queue.front();
        // This is in the animation's own time, and the step in real time. With 0.1 s left at a
        // time scale of 2, a step of 0.08 s runs 0.05 s of the old entry and leaves 0.03 s for the
        // new one. At a scale of 0 the loop breaks before the division.
        const Duration left = next.delay - current.time;
        if (left > step * current.playback.timeScale + kSlack)
            break;
        const Duration before = left > kSlack ? std::min(step, left / current.playback.timeScale) : 0ms;
        run(track, before);
        step -= before;
        track.queue.pop_front();
        // In the queue this was a mark on the entry before; on a playing entry it would be a wait.
        next.delay = 0s;
        start(track, next);
    }
    run(track, step);
}

void AnimationState::run(Track& track, Duration step) {
    // Mixing goes by real time, whatever the time scale.
    for (Entry& entry : track.playing)
        entry.mixed += step;
    endMixedOut(track);
    // Entries on their way out keep moving, but report nothing more.
    for (size_t i = 0; i + 1 < track.playing.size(); ++i)
        track.playing[i].time += step * track.playing[i].playback.timeScale;
    play(track.playing.back(), step * track.playing.back().playback.timeScale);
}

void AnimationState::endMixedOut(Track& track) {
    // Looks from the newest entry down for one with full weight, since that hides all below it. Of
    // A, B at 1 and C at 0.5, only A ends.
    auto oldestShown = std::prev(track.playing.end());
    while (oldestShown != track.playing.begin() && oldestShown->weight() < 1)
        --oldestShown;
    for (auto entry = track.playing.begin(); entry != oldestShown; ++entry)
        pNotices.push_back({AnimationPhase::End, entry->animation});
    track.playing.erase(track.playing.begin(), oldestShown);
}

void AnimationState::play(Entry& entry, Duration step) {
    const SkeletonAnimation& animation = *entry.animation;
    const Duration from = entry.time;
    Duration loopStart = entry.loopStart();
    entry.time += step;

    for (int loop = 0; loop < kMostLoopsInAStep && !entry.isComplete; ++loop) {
        const bool reachesEnd = entry.time + kSlack >= loopStart + animation.duration;
        for (const KeyedEvent& event : animation.events) {
            const Duration at = loopStart + event.time + kSlack;
            // Each step takes the marks from its start up to, but not including, its end, so one
            // on the border is reported once. Reaching the end of the loop takes all that remain
            // in it, also those keyed at the very end.
            if (from <= at && (reachesEnd || at < entry.time))
                pNotices.push_back({AnimationPhase::AnimationEvent, &animation, &event});
        }
        if (!reachesEnd)
            break;
        pNotices.push_back({AnimationPhase::Complete, &animation});
        // A looping entry with a duration of 0 counts as not looping, so it completes once.
        entry.isComplete = !entry.loops();
        loopStart += animation.duration;
    }
}

void AnimationState::apply(const Pose& setup, Pose& pose) {
    for (const SkeletonAnimation* animation : pApplied)
        animation->undo(setup, pose);
    pApplied.clear();

    for (const auto& [index, track] : pTracks) {
        // What the track is laid over. A value that only the old animation keys fades back to it:
        // from 40 with 0 below, a weight of 0.25 gives 30.
        const Pose below = track.playing.size() > 1 ? pose : Pose{};
        for (const Entry& entry : track.playing) {
            if (entry.delay > kSlack)
                continue;
            // The slack may round the loop start up to just past the time, which would give a tiny
            // negative.
            const Duration time = std::max(Duration{}, entry.time - entry.loopStart());
            if (&entry == &track.playing.front()) {
                entry.animation->apply(time, pose);
            } else {
                Pose target = below;
                entry.animation->apply(time, target);
                blend(pose, target, entry.weight());
            }
            pApplied.push_back(entry.animation);
        }
    }
}

std::optional<AnimationState::Notice> AnimationState::takeNotice() {
    if (pNotices.empty())
        return std::nullopt;
    const Notice notice = pNotices.front();
    pNotices.pop_front();
    return notice;
}

} // namespace daybook
