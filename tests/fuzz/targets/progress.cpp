// The progress file: read, asked about, added to and saved, as the games and the album do.
#include "core/usersmanagement/progressmanager.hpp"
#include "fuzzing.hpp"

namespace daybook {

void fuzzOne(std::string_view input) {
    Driver& driver = appDriver();
    for (int number = 1; number <= 3; ++number)
        removeDocument(fmt::format("usersdata.json.damaged{}", number));
    writeDocument("usersdata.json", input);
    ProgressManager progress(driver.app());
    progress.load();
    for (const char* book : {"dawn", "day", "sunset", "night"})
        for (const char* game : {"clock", "pong", "game", ""})
            progress.isGameCompleted(book, game);
    for (int number : {1, 2, 50, 100, 101})
        progress.getStickerStatus(fmt::format("sticker{}", number));
    if (const auto sticker = progress.giveSticker())
        progress.placeSticker(*sticker);
    progress.placeSticker("sticker1");
    progress.completeGame("day", "pong");
    dropErrors(driver.engine());
}

} // namespace daybook
