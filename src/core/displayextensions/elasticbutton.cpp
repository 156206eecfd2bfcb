/*
 * Plays a sound on release and calls back once the spring is over. A press during the spring
 * cancels the waiting call, so quick repeated taps end in a single one. With releases at 0 ms and
 * 700 ms, the callback runs at 1700 ms.
 */
#include "core/displayextensions/elasticbutton.hpp"

#include "core/commonresources.hpp"
#include "core/displayextensions/squash.hpp"
#include "engine/audio/audio.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

namespace daybook {
namespace {

constexpr Duration kSpringTime = 1000ms;

} // namespace

ElasticButton::ElasticButton(Engine& engine, const File& image, Size size, Callback callback)
    : AnchoredGroup(engine), pCallback(std::move(callback)), pSound(engine.audio().load(kTapSound)) {
    add<Image>(image, size);
    // `pEnabled` is asked at each press. Disabling the button after a release does not stop the
    // call that is already waiting.
    squashOnPress(*this, {.springTime = kSpringTime,
                          .when = [this] { return pEnabled; },
                          .onPress = [this] { pPendingCall.cancel(); },
                          .onRelease = [this] { release(); },
                          .stopsTweens = false});
    onTouch([this] { return pEnabled; });
    onTap([] { return true; });
}

void ElasticButton::release() {
    engine().audio().play(pSound);
    // The callback is looked up when the time is over, so one that was set during the spring is
    // the one called.
    pPendingCall = after(kSpringTime, [this] {
        // A copy: the callback may replace itself or remove the button.
        if (const Callback callback = pCallback)
            callback();
    });
}

void ElasticButton::onRemove() {
    Group::onRemove();
    // A call still waiting finds nothing to run.
    pCallback = nullptr;
    pSound = {};
}

Ref<ElasticButton> newElasticButton(Group& parent, Vec2 at, const File& image, Size size, Callback callback) {
    return parent.addAt<ElasticButton>(at, image, size, std::move(callback));
}

} // namespace daybook
