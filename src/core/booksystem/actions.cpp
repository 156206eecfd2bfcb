/*
 * Maps the action names used in books to the code that does them. ActionsManager::processEvent
 * fetches an action with findAction and calls it once for each id of the record. Most entries are
 * built by on, which joins a finder, choosing what to act on, to a worker that acts; if the finder
 * gives null, nothing happens. No state is kept here, so one table serves all managers.
 */
#include "core/booksystem/actions.hpp"

#include "core/app.hpp"
#include "core/booksystem/actionsmanager.hpp"
#include "core/booksystem/bookmanager.hpp"
#include "core/booksystem/sceneitems/animation.hpp"
#include "core/booksystem/sceneitems/emitter.hpp"
#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/progressbar.hpp"
#include "core/soundmanager.hpp"
#include "core/spineobject.hpp"
#include "core/usersmanagement/progressmanager.hpp"
#include "engine/engine.hpp"

namespace daybook {
namespace {

using Call = const ActionCall&;
using Params = const ActionParams&;

/// An action on the thing that `find` gives, if it gives one. `work` takes that thing and then the call, its
/// parameters, the first parameter alone, or nothing.
template <class Find, class Work>
Action on(Find find, Work work) {
    return [=](Call call) {
        auto* subject = find(call);
        if (!subject)
            return;
        // The first form that the worker accepts is used, so its signature alone decides what it
        // gets. ActionsManager::playSequence takes a string and is given the first parameter,
        // empty if there is none; stopAllSequences gets only the object.
        if constexpr (std::is_invocable_v<Work, decltype(*subject), Call>)
            std::invoke(work, *subject, call);
        else if constexpr (std::is_invocable_v<Work, decltype(*subject), Params>)
            std::invoke(work, *subject, call.record.params);
        else if constexpr (std::is_invocable_v<Work, decltype(*subject), std::string>)
            std::invoke(work, *subject, call.record.params.text(0));
        else
            std::invoke(work, *subject);
    };
}

template <class Kind>
Kind* target(Call call) {
    return dynamic_cast<Kind*>(call.target);
}

// Casts the target's display group, not the target itself: setAnimation needs a group that is a
// SpineObject, while show and hide take any Group.
template <class Kind = Group>
Kind* displayed(Call call) {
    return call.target ? dynamic_cast<Kind*>(call.target->pDisplayGroup.get()) : nullptr;
}

// Ignores the target. An entry such as tap:(playFX,[a|b],[pop]) thus calls playFX twice, once for
// each id, even if nothing has those ids; a record without ids calls it not at all.
SoundManager* sounds(Call call) {
    return call.app.gSoundManager.get();
}

BookManager* book(Call call) {
    return call.app.gBookManager.get();
}

ActionsManager* sequences(Call call) {
    return &call.manager;
}

// An event without such a payload yields a default one, so the workers need no check of their own.
template <class Payload>
Payload payloadOf(Call call) {
    const Payload* payload = call.event.as<Payload>();
    return payload ? *payload : Payload{};
}

// Time comes first, then delay: [500|200] gives a time of 500 and a delay of 200 in Duration's own
// unit. A parameter left out counts as 1, but a given 0 stays 0.
Tween fade(double alpha, Params params) {
    return {.alpha = alpha,
            .time = Duration(params.number(0).value_or(1)),
            .delay = Duration(params.number(1).value_or(1))};
}

void show(Group& group, Params params) {
    group.visible = true;
    group.to(fade(1, params));
}

void hide(Group& group, Params params) {
    Tween fadeOut = fade(0, params);
    // Visibility goes only when the fade has ended, or the group would vanish at once. The
    // callback holds a plain reference, so the group has to be alive when the tween completes.
    fadeOut.onComplete = [&group] { group.visible = false; };
    group.to(std::move(fadeOut));
}

// Not built with on, so that a missing target is logged instead of being passed over.
void playTransition(Call call) {
    const Log& log = call.app.engine().log();
    const std::string id = call.record.params.text(0);
    if (!call.target)
        log.print("Trying to play a transition of a non existing item\t{}", id);
    else if (call.target->pTransitions.empty())
        log.print("Item has no transitions\t{}", call.target->pId);
    else if (!call.target->pTransitions.contains(id))
        log.print("Item han no transition with id\t{}", id);
    else
        call.target->pDisplayGroup->to(call.target->pTransitions[id]);
}

void nextParagraph(Leafable& text, Call call) {
    text.nextParagraph(call.record, call.manager.pBookScene);
}

void previousParagraph(Leafable& text, Call call) {
    text.previousParagraph(call.record, call.manager.pBookScene);
}

void playMusic(SoundManager& sound, Params params) {
    sound.playMusic(params.text(0), params.integer(1).value_or(0));
}

// The second parameter is either true, for endless looping, or a loop count, 0 if absent. The
// third must equal 1 to make the effect exclusive: [pop|true|1] is endless and exclusive, [pop|3]
// has 3 loops and is not.
void playFX(SoundManager& sound, Params params) {
    sound.playFX(params.text(0), {.loops = params.flag(1) ? kForever : params.integer(1).value_or(0),
                                  .exclusive = params.number(2) == 1});
}

void playVoiceOff(SoundManager& sound, Params params) {
    sound.playVoiceOff(params.text(0));
}

void playVoiceOffSequence(SoundManager& sound, Params params) {
    sound.playVoiceOffSequence(params.values);
}

void gotoScene(BookManager& manager, Params params) {
    manager.gotoScene(params.text(0));
}

void startGame(GameAbstract& game) {
    game.startGame();
}

// Casts sideways from ActionTarget to ReplayableGame, which succeeds for an item that is both. The
// app's gProgressManager has to exist by then.
void notifyProgManager(ActionTarget& target, Call call) {
    // Any item may finish its scene, but only a game can be played again.
    struct : ReplayableGame {
        void startGame(int) override {}
    } noGame;
    auto* game = dynamic_cast<ReplayableGame*>(&target);
    call.app.gProgressManager->gameCompleted(game ? *game : noGame, payloadOf<GameResult>(call));
}

// The numbers come from the event, not from the book's text, so the record should be bound to an
// event that carries a GameIteration.
void update(ProgressBar& bar, Call call) {
    const auto progress = payloadOf<GameIteration>(call);
    bar.update(progress.iteration, progress.maxiterations);
}

void setAnimation(SpineObject& skeleton, Params params) {
    skeleton.setAnimation(0, params.text(0), params.flag(1));
}

// The third parameter is in seconds, fractions included: [idle|true|0.5] gives a delay of half a
// second.
void addAnimation(SpineObject& skeleton, Params params) {
    skeleton.addAnimation(0, params.text(0), params.flag(1), params.number(2).value_or(0) * 1s);
}

} // namespace

Action findAction(const std::string& name) {
    // Built at the first call and shared by every book from then on, so an entry may hold no app,
    // manager or item; it takes them from the call. Names must match exactly, case included.
    static const std::map<std::string, Action> actions{
        {"show", on(displayed<>, show)},
        {"hide", on(displayed<>, hide)},
        {"playTransition", playTransition},
        {"stopTransitions", on(displayed<>, &Group::cancelTweens)},

        {"play", on(target<AnimationItem>, &AnimationItem::playAnimation)},
        {"playRandomLoop", on(target<AnimationItem>, &AnimationItem::playAnimationRandomLoop)},
        {"stop", on(target<AnimationItem>, &AnimationItem::stopAnimation)},
        {"setAnimation", on(displayed<SpineObject>, setAnimation)},
        {"addAnimation", on(displayed<SpineObject>, addAnimation)},
        {"startEmitter", on(target<EmitterItem>, &EmitterItem::start)},
        {"pauseEmitter", on(target<EmitterItem>, &EmitterItem::pause)},
        {"stopEmitter", on(target<EmitterItem>, &EmitterItem::stop)},

        {"playSequence", on(sequences, &ActionsManager::playSequence)},
        {"stopSequence", on(sequences, &ActionsManager::stopSequence)},
        {"stopAllSequences", on(sequences, &ActionsManager::stopAllSequences)},

        {"nextParagraph", on(target<Leafable>, nextParagraph)},
        {"previousParagraph", on(target<Leafable>, previousParagraph)},
        {"gotoPage", on(target<Leafable>, &Leafable::gotoPage)},
        {"resetText", on(target<Resettable>, &Resettable::reset)},

        {"playMusic", on(sounds, playMusic)},
        {"stopMusic", on(sounds, &SoundManager::stopMusic)},
        {"pauseMusic", on(sounds, &SoundManager::pauseMusic)},
        {"resumeMusic", on(sounds, &SoundManager::resumeMusic)},
        {"playAmbience", on(sounds, &SoundManager::playAmbience)},
        {"stopAmbience", on(sounds, &SoundManager::stopAmbience)},
        {"pauseAmbience", on(sounds, &SoundManager::pauseAmbience)},
        {"resumeAmbience", on(sounds, &SoundManager::resumeAmbience)},
        {"playFX", on(sounds, playFX)},
        {"stopFX", on(sounds, &SoundManager::stopFX)},
        {"playVoiceOff", on(sounds, playVoiceOff)},
        {"playVoiceOffSequence", on(sounds, playVoiceOffSequence)},
        {"stopVoiceOff", on(sounds, &SoundManager::stopVoiceOff)},
        {"pauseVoiceOff", on(sounds, &SoundManager::pauseVoiceOff)},
        {"resumeVoiceOff", on(sounds, &SoundManager::resumeVoiceOff)},

        {"gotoScene", on(book, gotoScene)},
        {"startReading", on(book, &BookManager::startReading)},

        {"startGame", on(target<GameAbstract>, startGame)},
        {"notifyProgManager", on(target<ActionTarget>, notifyProgManager)},
        {"update", on(target<ProgressBar>, update)},
        {"reset", on(target<Resettable>, &Resettable::reset)},
    };
    const auto found = actions.find(name);
    return found == actions.end() ? Action{} : found->second;
}

} // namespace daybook
