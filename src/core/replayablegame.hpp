// A game that can be completed and played again: a game item on a book page, or a special game's scene.
#pragma once

#include "engine/base/noncopyable.hpp"

#include <memory>
#include <optional>
#include <string>

namespace daybook {

class ReplayableGame : NonCopyable {
public:
    ReplayableGame() = default;
    virtual ~ReplayableGame() = default;

    virtual void startGame(int level) = 0;

    /// For those who may outlive the game: it expires with it, and does not keep it alive.
    std::weak_ptr<ReplayableGame> asReplayable() const { return pSelf; }

    /// The id under which the game is recorded. Without one, that is the id of its book scene.
    std::optional<std::string> pName;

private:
    std::shared_ptr<ReplayableGame> pSelf{this, [](ReplayableGame*) {}};
};

struct GameResult {
    /// A lost game is marked as finished too, but earns no sticker.
    bool defeat = false;
};

/// The parameters of the overlay "scenes.gamecompleted".
struct GameCompletedParams {
    std::weak_ptr<ReplayableGame> gameitem;
    GameResult data;
};

} // namespace daybook
