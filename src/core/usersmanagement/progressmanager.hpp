// What the child has achieved: the finished games of each book, and the stickers. It lives in
// "usersdata.json", which is written at every change.
#pragma once

#include "core/replayablegame.hpp"

#include <nlohmann/json_fwd.hpp>

namespace daybook {

class App;

enum class StickerStatus { ToWin, ToPlace, Placed };

class ProgressManager {
public:
    static constexpr int kStickerCount = 100;

    explicit ProgressManager(App& app);
    ~ProgressManager();

    /// A file that cannot be decoded gives empty progress, and is kept under another name.
    void load();
    void save();

    /// How every game ends: opens the game-completed overlay and records the game in the current book.
    void gameCompleted(ReplayableGame& game, GameResult data = {});

    /// An empty id names no book or game: nothing is recorded for it.
    void completeGame(const std::string& bookId, const std::string& gameId);
    bool isGameCompleted(const std::string& bookId, const std::string& gameId);

    /// Awards "sticker1" to "sticker100" in turn, and then nothing.
    std::optional<std::string> giveSticker();
    StickerStatus getStickerStatus(const std::string& stickerId);
    /// Does nothing for a sticker that was not awarded.
    void placeSticker(const std::string& stickerId);

private:
    nlohmann::json& record();
    bool setDamagedFileAside();

    App& pApp;
    std::unique_ptr<nlohmann::json> pRecord;
    /// A damaged file could not be renamed, as in a read-only directory: no save may overwrite it.
    bool pMustSetAside = false;
};

} // namespace daybook
