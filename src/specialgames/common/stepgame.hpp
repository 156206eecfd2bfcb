// A routine game that is one layout, played step by step.
#pragma once

#include "core/booksystem/scenelayer.hpp"
#include "specialgames/common/specialgame.hpp"

namespace daybook {

/// A limit for a tool that stays where it is dropped, and must not be lost under a wide screen's side bars.
Vec2 keepInSight(Vec2 wanted);

class StepGame : public SpecialGame {
public:
    StepGame(App& app, GameIdentity game) : SpecialGame(app, game), pLayer(app) {}

protected:
    /// Builds the layout that is named like `folder`, and registers "sound/ID.mp3" for each of `effects`.
    void load(GameFolder folder, std::initializer_list<const char*> effects);
    Group& canvas() const { return *pLayer.pDisplayGroup; }

    void showDragHint(Vec2 from, Vec2 to);

    SceneLayer pLayer;
};

} // namespace daybook
