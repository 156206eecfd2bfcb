// Which animations of a skeleton play, on which tracks, and what is queued behind them. Higher tracks are
// laid over lower ones. What happens is collected as notices and never called back, so whoever acts on one
// may freely change the tracks.
#pragma once

#include "engine/skeleton/skeletondata.hpp"

#include <deque>

namespace daybook {

enum class AnimationPhase {
    Start,
    /// Replaced and mixed out.
    End,
    /// Reached its end; a looping animation does so in every loop.
    Complete,
    /// Passed one of its keyed events.
    AnimationEvent,
};

class AnimationState {
public:
    struct Notice {
        AnimationPhase phase;
        const SkeletonAnimation* animation = nullptr;
        const KeyedEvent* event = nullptr;
    };

    struct Playback {
        bool loop = false;
        /// How long it takes to fade in over the animation that it replaces.
        Duration mix{};
        double timeScale = 1;
    };

    /// Replaces what plays on the track and drops its queue.
    void set(int track, const SkeletonAnimation& animation, Playback playback);
    /// Queues the animation to start `delay` after the one before it began. A delay of 0 or less counts from
    /// that one's end (of its current loop), brought forward by the mix declared between the two.
    void add(int track, const SkeletonAnimation& animation, Playback playback, Duration delay);
    void setMix(const SkeletonAnimation& from, const SkeletonAnimation& to, Duration time);
    const SkeletonAnimation* current(int track) const;

    void advance(Duration step);
    /// What no animation keys any longer goes back to `setup`; what none has keyed is left as it is.
    void apply(const Pose& setup, Pose& pose);

    /// The oldest notice not yet taken.
    std::optional<Notice> takeNotice();

private:
    struct Entry {
        const SkeletonAnimation* animation;
        Playback playback;
        /// In a queue: the time of the entry before at which this one starts. Playing: what is left to wait.
        Duration delay{};
        Duration time{};
        Duration mixed{};
        bool isComplete = false;

        bool loops() const { return playback.loop && animation->duration > 0s; }
        Duration loopStart() const;
        Duration end() const;
        double weight() const;
    };

    struct Track {
        /// The last is the current entry; those before it are being mixed out.
        std::vector<Entry> playing;
        std::deque<Entry> queue;
    };

    void start(Track& track, Entry entry);
    void advance(Track& track, Duration step);
    void run(Track& track, Duration step);
    void play(Entry& entry, Duration step);
    void endMixedOut(Track& track);

    std::map<int, Track> pTracks;
    std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, Duration> pMixes;
    std::vector<const SkeletonAnimation*> pApplied;
    std::deque<Notice> pNotices;
};

} // namespace daybook
