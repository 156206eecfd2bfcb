// What every scene of a daily-routine game shares: how the game begins, ends and is played again, its voice,
// its hint, and the ways in which it tells a child "well done" and "not that one".
#pragma once

#include "core/appscene.hpp"
#include "core/commonresources.hpp"
#include "core/libs/instructions/hint.hpp"
#include "core/replayablegame.hpp"
#include "engine/particles/emitter.hpp"
#include "specialgames/common/gamenames.hpp"

namespace daybook {

class InGameCharacter;
class SpeechButton;

inline constexpr const char* kPlayButtonFile = "resource/common/playbutton_big.png";
/// Of the play button that is the reward of a stage.
inline constexpr Size kRewardSize{200, 200};

/// The cat who looks in from the bottom-left corner.
struct Companion {
    const char* name;
    double x;
};
inline constexpr Companion kZindle{"submenuzindle", 350};
inline constexpr Companion kDad{"submenudad", 300};

class SpecialGame : public AppScene, public ReplayableGame {
public:
    SpecialGame(App& app, GameIdentity game) : AppScene(app), pGame(game) {}

    /// Goes to the first scene by way of the restart hop.
    void startGame(int level) override;

protected:
    /// For the first scene's `create`: logs the start and plays the games' music.
    void beginGame();
    void logGameStart();
    /// Opens the game-completed overlay and records the game.
    void endGame(GameResult result = {});
    void restart(bool isFirst);
    /// Goes on to another scene of the game, unless the child is leaving it.
    void gotoStage(const char* scene, std::any params, History history) const;

    /// For `create`: the scene's hidden player of lines, holding its first lines.
    void addSpeechButton(std::vector<std::string> files);
    /// Says the lines that the player holds, one after another, cutting off whatever is being said.
    void playSpeech() const;
    /// Gives the player other lines, and says them.
    void speak(std::vector<std::string> files);
    void speak(const std::string& file) { speak(std::vector{file}); }

    /// Starts the hint, in place of the one that is showing.
    void showHint(Ref<Hint> hint);
    void dismissHint() { pHint.discard(); }
    void hintToFront() const;

    /// Starts a registered effect, unless a tool is still being heard.
    void playToolSound(const std::string& id, int loops = 0) const;

    void addCharacter(Companion companion);
    void characterToFront() const;
    /// The character, if there is one, jumps for joy, with a cheer.
    void praise() const;
    /// The character, if there is one, kindly shakes its head, with the sound of a wrong move.
    void refuse() const;
    /// A burst of stars with a chime, for a step that is done. Gives the stars.
    Ref<Emitter> celebrate(Group& parent, Vec2 at, const char* sound = kGameOkSound) const;

    /// Brings in the play button that ends a stage, with a burst of stars and `sound`. Gives the stars.
    Ref<Emitter> springUp(DisplayObject& button, Duration time, const char* sound) const;

    /// A point `inset` from the right edge of the screen, or from the side bar there.
    double fromRight(double inset) const { return screen().width() - app().gWideScreenCorrection - inset; }

    /// Discards the scenes that were left, so that each entry starts afresh. Call it when overriding.
    void willShow() override;
    /// Cancels every tween of the app and silences the tools. The scene's timers, listeners and loops end
    /// just after it, so it plays on while it fades away. Call it when overriding.
    void destroy() override;

    Ref<Hint> pHint;

private:
    GameIdentity pGame;
    Ref<InGameCharacter> pCharacter;
    Ref<SpeechButton> pSpeechButton;
};

} // namespace daybook
