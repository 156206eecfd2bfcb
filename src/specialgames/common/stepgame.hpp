// A routine game that is one layout, played step by step with one hint at a time.
#pragma once

#include "core/booksystem/scenelayer.hpp"
#include "core/libs/instructions/hint.hpp"
#include "specialgames/common/specialgame.hpp"

namespace daybook {

class StepGame : public SpecialGame {
public:
    StepGame(App& app, GameIdentity game) : SpecialGame(app, game), pLayer(app) {}

protected:
    /// Builds "images/`game`.xml" of the game's folder, and registers "sound/ID.mp3" for each of `effects`.
    void load(std::string_view game, std::initializer_list<const char*> effects);
    Group& canvas() const { return *pLayer.pDisplayGroup; }

    /// Each takes the place of the hint that is showing.
    void showHint(Ref<Hint> hint);
    void showDragHint(Vec2 from, Vec2 to);
    void dismissHint() { pHint.discard(); }

    /// Starts the effect unless a tool is still being heard.
    void playToolSound(const char* id, int loops = 0) const;

    /// Leaves no tool sounding.
    void destroy() override;

    SceneLayer pLayer;

private:
    Ref<Hint> pHint;
};

} // namespace daybook
