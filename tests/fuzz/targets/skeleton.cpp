// A skeleton: its atlas, a NUL byte, and its JSON; posed in every skin and animation, at times around each
// animation's length, and played on two tracks with loops, mixes and a queue, as a character plays them.
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/animationstate.hpp"
#include "fuzzing.hpp"

namespace daybook {

void fuzzOne(std::string_view input) {
    const auto [atlasText, json] = splitAtNul(input);
    std::shared_ptr<SkeletonData> data;
    try {
        const SkeletonAtlas atlas = SkeletonAtlas::parse(std::string(atlasText), "fuzzed.atlas");
        data = std::make_shared<SkeletonData>(SkeletonData::parse(std::string(json), atlas, "fuzzed.json"));
    } catch (const Error&) {
        return;
    }
    Skeleton skeleton(data);
    for (const auto& [name, skin] : data->skins) {
        skeleton.setSkin(name);
        skeleton.updateWorldTransform();
        skeleton.bounds();
    }
    for (const auto& [name, animation] : data->animations) {
        for (const double share : {0.0, 0.3, 0.5, 1.0, 1.5}) {
            animation.apply(animation.duration * share, skeleton.pose());
            skeleton.updateWorldTransform();
            skeleton.bounds();
        }
        animation.undo(data->setup, skeleton.pose());
    }

    AnimationState state;
    const SkeletonAnimation* before = nullptr;
    for (const auto& [name, animation] : data->animations) {
        if (before)
            state.setMix(*before, animation, 100ms);
        state.set(0, animation, {.loop = true, .mix = 50ms});
        state.add(0, animation, {.loop = false}, 0s);
        state.add(1, animation, {.loop = true, .timeScale = 2}, 200ms);
        for (int frame = 0; frame < 20; ++frame) {
            state.advance(kFrameTime);
            state.apply(data->setup, skeleton.pose());
            skeleton.updateWorldTransform();
            while (state.takeNotice()) {
            }
        }
        before = &animation;
    }
}

} // namespace daybook
