// The base of every in-book game. It builds what they share (the stage, the check button, the play button,
// the sounds, the character) and runs their common course: start, iterations, right and wrong answers,
// completion. A game adds `build` and `nextIteration`, and answers with `goodAnswer` or `badAnswer`;
// docs/adding-a-game.md has an example.
//
// For bad data, throw an Error that says what is wrong: it is recorded with the name of the scene.
#pragma once

#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "core/displayextensions/squash.hpp"
#include "core/libs/instructions/hint.hpp"
#include "core/libs/instructions/ingamecharacter.hpp"
#include "core/replayablegame.hpp"
#include "core/soundmanager.hpp"
#include "engine/engine.hpp"
#include "engine/input/drag.hpp"

namespace daybook {

/// The payload of "startgame".
struct GameStart {
    int level = 1;
    std::string sceneName;
    std::string module;
    std::string book;
};

/// The payload of "gameIterationOK". That of "gameCompleted" is a `GameResult`; "gameOK" and "gameKO" have
/// none.
struct GameIteration {
    int iteration = 1;
    int maxiterations = 1;
};

class GameAbstract : public SceneItemAbstract, public ReplayableGame {
public:
    static constexpr Duration kAnswerDelay = 2500ms;

    GameAbstract(App& app, std::string gameModule);

    /// Starts or restarts. Timers and tweens of the game before run on.
    void startGame(int level = 1) final;
    /// The game's objects, timers and listeners end by themselves; an override ends with `afterDestroy`.
    void destroy() override { afterDestroy(); }

    std::string pGameModule;
    int pLevel = 1;
    int pIterations = 5;
    /// From 1 once `beforeNextIteration` has run.
    int pIteration = 0;
    /// The input lock: set while an answer is judged, and once the game is over.
    bool pGameFinished = false;
    /// The stage, with (0, 0) at its top-left corner. It stays put whatever is dragged beyond its edges.
    Ref<Group> pGameGroup;

protected:
    // What a game provides, besides `build`.

    /// Calls `beforeNextIteration`, sets the iteration up and clears `pGameFinished`.
    virtual void nextIteration() {}
    /// Runs at every start: ahead of the play button, or without one in place of the first `nextIteration`.
    virtual void customStartGame();
    /// Called by the check button, also while `pGameFinished`.
    virtual void checkResult() {}

    // The course of a game.

    /// Counts the iteration and takes the next puzzle, the first again after the last.
    void beforeNextIteration();
    /// Locks input and cheers; after `delay` comes the next iteration, or "gameCompleted".
    void goodAnswer(Duration delay = kAnswerDelay);
    /// Locks input and commiserates; after `delay` comes `callback`, which has to unlock it.
    void badAnswer(Callback callback = {}, Duration delay = kAnswerDelay);
    /// `badAnswer`, after which the child may simply try again.
    void badAnswerThenRetry(Duration delay);
    /// "gameOK": a right step that does not end the iteration.
    void dispatchGameOK() { pDisplayGroup->dispatch("gameOK"); }
    void dispatchGameCompleted(GameResult result = {}) { pDisplayGroup->dispatch("gameCompleted", result); }
    /// Also cancels every tween of the app.
    void afterDestroy();

    // Steps. What one throws is recorded under the scene's name, and locks input. All that the base calls
    // is a step already.

    void runStep(const Callback& step);
    /// For a listener, or the end of a tween.
    Callback asStep(Callback step);
    /// The game's timers are steps.
    Handle after(Duration delay, Callback step) { return Owner::after(delay, asStep(std::move(step))); }

    // Input. It obeys `pGameFinished`, also when one finger sets that while another still holds something.

    /// A button that is let go while input is locked springs back, and nothing else.
    void makeButton(DisplayObject& button, Squash feel);
    /// While input is locked a held piece stays put, and letting it go calls `onAbandon` instead of `onDrop`.
    void makePiece(DisplayObject& piece, Drag drag, Callback onAbandon);

    // Building, from elements of the game's data and files in its folder.

    /// An image on the stage, at the element's "left" and "top".
    Ref<Image> addImage(const XmlNode& xml) const;
    using SceneItemAbstract::addImage;
    /// An item on the stage, at the element's "left" and "top".
    template <class Item>
    Ref<Item> addItem(std::string id, const XmlNode& xml) const {
        const auto item = buildItem<Item>(app(), *pGameGroup, {std::move(id), xml, pResourcePath, pBasePath});
        item->pDisplayGroup->position = leftTopOf(xml);
        return item;
    }
    /// `pCurrentPuzzle`, for a game that cannot do without: throws when there is none.
    const XmlNode& puzzle() const;

    // Feedback.

    /// One of the item's `sound` files, on any free channel; nothing for an id that it does not define.
    void playSound(const std::string& id) const;
    /// The character's reaction, if there is a character: "ok" or "wrong".
    void react(const std::string& animation);
    /// "ok" with a cheer, and "wrong" with a sigh.
    void cheer();
    void commiserate();
    void hidePlayOverlay();
    /// Starts it, in place of the current one.
    void showHint(Ref<Hint> hint);
    void destroyInstructions() { pInstructions.discard(); }

    SoundManager& sounds() const;
    Audio& audio() const { return engine().audio(); }
    Random& random() const { return engine().random(); }

    std::map<std::string, Sound> pSoundHandlers;
    /// Those of the level, in the order of play.
    std::vector<XmlNode> pXMLPuzzles;
    /// False without puzzles.
    XmlNode pCurrentPuzzle;
    /// The latest timer of the game's course. `goodAnswer` cancels it.
    Handle pTimer;
    /// The game's current hint, if any.
    Ref<Hint> pInstructions;
    // Each is false when the item's element does not ask for it.
    Ref<ElasticButtonItem> pCheckButton;
    Ref<Group> pBlackBg;
    Ref<Image> pPlayButton;
    Ref<InGameCharacter> pAnimatedCharacter;

private:
    std::string chooseResourcePath(const ItemSource& source) const final { return source.resourcePath; }
    Ref<Group> makeDisplayGroup(Group& parent) final { return parent.add<Group>(); }
    void beforeBuild() final;
    void buildCheckButton(const XmlNode& xml);
    void buildPlayOverlay(const XmlNode& xml);
    void buildCharacter(const XmlNode& xml);
    void loadSoundHandlers();

    void setLevel(int level) { pLevel = level; }
    void getXMLPuzzles();
    void dispatchStartGameEvent();
    void showPlayOverlay();
    Squash onTouchPlayButton();
    std::function<bool()> takesTouches(const DisplayObject& object, std::function<bool()> when) const;

    std::size_t pPuzzlesTaken = 0;
};

/// The children of that name. Throws an Error when there are fewer than `atLeast`.
std::vector<XmlNode> requireChildren(const XmlNode& parent, std::string_view name, std::size_t atLeast = 1);

/// The two attributes that hold a point.
struct Axes {
    const char* x = "x";
    const char* y = "y";
};
inline constexpr Axes kLeftTop{"left", "top"};

/// Both have to be there.
Vec2 requirePoint(const XmlNode& xml, Axes axes = {});
/// The points of the `position` children.
std::vector<Vec2> requirePositions(const XmlNode& parent, std::size_t atLeast = 1, Axes axes = {});

} // namespace daybook
