/*
 * Shows a skeleton inside a Group and drives its animations. Each frame, step advances pState by
 * the time passed, writes the result into the pose, updates the world transforms and calls report,
 * which turns waiting notices into "spine" events. setAnimation and addAnimation resolve a name,
 * hand it to pState and report at once, without waiting for the frame. The bone, slot and
 * attachment methods pass straight to the Skeleton held by pView.
 */
#include "core/spineobject.hpp"

#include "core/commonresources.hpp"
#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "engine/skeleton/skeletonview.hpp"

namespace daybook {
namespace {

constexpr std::string_view kSkeletonEnding = ".json";
constexpr std::string_view kIdle = "idle";
constexpr std::string_view kSoundEvent = "playFX";
// Listeners that answer every "start" with another animation must not hold up the frame for ever.
constexpr int kMostEventsAtOnce = 256;

// "images/sheep.json" loses its last five characters and becomes "images/sheep.atlas". The ending
// is cut by length alone, so without an explicit atlas the skeleton file must end in ".json".
std::string atlasOf(const SpineOptions& options) {
    const std::string& file = options.skeletonFile;
    return options.atlasFile.empty() ? file.substr(0, file.size() - kSkeletonEnding.size()) + ".atlas"
                                     : options.atlasFile;
}

std::string imagesPathOf(const SpineOptions& options) {
    // "images/sheep.json" gives "images/". Without a slash, rfind returns npos, and adding 1 wraps
    // to 0, which gives an empty path.
    return options.imagesPath.value_or(options.skeletonFile.substr(0, options.skeletonFile.rfind('/') + 1));
}

} // namespace

Ref<SpineObject> newSpineObject(Group& parent, const SpineOptions& options) {
    // Only the skeleton file is checked here; a missing atlas still makes the constructor throw.
    // Callers must be ready for an empty Ref.
    if (!parent.engine().files().exists(options.skeletonFile)) {
        parent.engine().log().error("[SPINE] - File not found\t{}", options.skeletonFile);
        return {};
    }
    return parent.add<SpineObject>(options);
}

SpineObject::SpineObject(Engine& engine, const SpineOptions& options)
    : Group(engine), pView(add<SkeletonView>(options.skeletonFile, atlasOf(options), imagesPathOf(options))) {
    name = options.skeletonFile;
    position = options.position;
    if (!options.skin.empty() && !setSkin(options.skin))
        engine.log().error("{} has no skin \"{}\"", options.skeletonFile, options.skin);
    onFrame([this] { step(); });
    // Asking for the duration tests for the animation without logging an error, as setAnimation
    // would. The optional is tested, not its value, so an "idle" of zero length is started too.
    if (getAnimationDuration(kIdle))
        setAnimation(0, kIdle, true);
}

Handle SpineObject::onSpine(std::function<void(const SpineEvent&)> listener) {
    return on(kEventName, [listener = std::move(listener)](const Event& event) {
        if (const auto* payload = event.as<SpineEvent>())
            listener(*payload);
    });
}

const SkeletonAnimation* SpineObject::requireAnimation(std::string_view animation,
                                                       std::string_view complaint) const {
    const SkeletonAnimation* found = getSkeleton().data().findAnimation(animation);
    if (!found)
        engine().log().error("{}{} ({})", complaint, animation, name);
    return found;
}

void SpineObject::setAnimation(int track, std::string_view animation, bool loop, Duration mix,
                               double timeScale) {
    if (const auto* found = requireAnimation(animation, "No existing animation: ")) {
        pState.set(track, *found, {loop, mix, timeScale});
        // Events of the change go out before this method returns, unless a listener made the call;
        // then the report already running delivers them.
        report();
    }
}

void SpineObject::addAnimation(int track, std::string_view animation, bool loop, Duration delay,
                               Duration mix) {
    if (const auto* found = requireAnimation(animation, "Animation not found\t")) {
        pState.add(track, *found, {loop, mix}, delay);
        report();
    }
}

void SpineObject::setMix(std::string_view from, std::string_view to, Duration time) {
    // Both names are looked up before either is tested, so two wrong names give two log lines.
    const auto* first = requireAnimation(from, "Animation not found\t");
    const auto* second = requireAnimation(to, "Animation not found\t");
    if (first && second)
        pState.setMix(*first, *second, time);
}

std::optional<std::string> SpineObject::getCurrentAnimation(int track) const {
    const SkeletonAnimation* current = pState.current(track);
    return current ? std::optional(current->name) : std::nullopt;
}

std::optional<Duration> SpineObject::getAnimationDuration(std::string_view animation) const {
    const SkeletonAnimation* found = getSkeleton().data().findAnimation(animation);
    return found ? std::optional(found->duration) : std::nullopt;
}

void SpineObject::pause() {
    pPaused = true;
    // Forgetting the time keeps the pause out of the animation. Paused at 10 s and resumed at 15
    // s, the first step advances by 0, not by 5 s.
    pPreviousTime.reset();
}

void SpineObject::step() {
    if (pPaused)
        return;
    const Duration now = engine().now();
    pState.advance(now - pPreviousTime.value_or(now));
    pPreviousTime = now;
    // The pose must be written before the world transforms are computed from it, and reporting
    // comes last so that listeners see this frame's pose.
    pState.apply(getSkeleton().data().setup, getSkeleton().pose());
    updateWorldTransform();
    report();
}

// What a listener causes is reported after the events already waiting, not from inside the listener.
void SpineObject::report() {
    if (pIsReporting)
        return;
    pIsReporting = true;
    // Notices beyond the limit stay in pState for the next report. The loop also ends as soon as a
    // listener has removed this object.
    for (int count = 0; count < kMostEventsAtOnce && !isRemoved(); ++count) {
        const auto notice = pState.takeNotice();
        if (!notice)
            break;
        const auto& [phase, animation, keyed] = *notice;
        dispatch(kEventName,
                 SpineEvent{phase, *this, animation->name, keyed ? std::optional(*keyed) : std::nullopt});
        // A "playFX" key with the text "bark" plays the common sound "bark.mp3", after the
        // listeners have been told.
        if (keyed && keyed->name == kSoundEvent && !keyed->text.empty())
            engine().audio().play(commonSound(keyed->text + ".mp3"));
    }
    pIsReporting = false;
}

bool SpineObject::setSkin(std::string_view skin) {
    // The slots are reset before the name is tried, so they go back to their setup pose even when
    // the skin does not exist.
    getSkeleton().setSlotsToSetupPose();
    const bool exists = getSkeleton().setSkin(skin);
    updateWorldTransform();
    return exists;
}

void SpineObject::setFillColor(Color color) {
    for (Slot& slot : getSkeleton().pose().slots)
        slot.color = color.withAlpha(slot.color.a);
    updateWorldTransform();
}

Skeleton& SpineObject::getSkeleton() const {
    return pView->skeleton();
}

Bone* SpineObject::findBone(std::string_view bone) const {
    return getSkeleton().findBone(bone);
}

Slot* SpineObject::findSlot(std::string_view slot) const {
    return getSkeleton().findSlot(slot);
}

const Attachment* SpineObject::getAttachment(std::string_view slot, std::string_view attachment) const {
    return getSkeleton().getAttachment(slot, attachment);
}

void SpineObject::setAttachment(std::string_view slot, std::string_view attachment) {
    getSkeleton().setAttachment(slot, attachment);
}

void SpineObject::setToSetupPose() {
    // Unlike setSkin, this does not call updateWorldTransform. The next step does, but not while
    // the object is paused.
    getSkeleton().setToSetupPose();
}

void SpineObject::updateWorldTransform() {
    getSkeleton().updateWorldTransform();
}

Bounds SpineObject::getBounds() const {
    return getSkeleton().bounds();
}

} // namespace daybook
