/*
 * Keeps finished games and stickers in one JSON object and writes the whole of it to
 * usersdata.json. The object is loaded on first use by record, through which the other methods
 * reach it. Reads go through member, which tolerates missing or mistyped data, and changes end in
 * save. A file that does not hold an object is renamed first, and nothing is written while it is
 * still in the way.
 */
#include "core/usersmanagement/progressmanager.hpp"

#include "core/app.hpp"
#include "core/booksystem/bookmanager.hpp"
#include "core/libs/tabletofile.hpp"
#include "core/scenenames.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenemanager.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace daybook {
namespace {

using nlohmann::json;

constexpr const char* kFileName = "usersdata.json";
// Books are stored at the top level under their own ids, next to these two keys, so no book id may
// equal either of them.
constexpr const char* kStickers = "stickers";
constexpr const char* kGivenStickers = "givenStickers";
constexpr const char* kCompleted = "completed";
constexpr const char* kToPlace = "TOPLACE";
constexpr const char* kPlaced = "PLACED";
constexpr int kMostDamagedFiles = 100;
constexpr double kLargestCount = 1e9;

/// Null when `parent` is not an object or has no such member.
const json& member(const json& parent, const std::string& name) {
    // Static, so the returned reference stays valid and calls can be nested. The contains test is
    // needed because reading a missing key of a const json is undefined.
    static const json kNothing;
    return parent.contains(name) ? parent[name] : kNothing;
}

/// The member as an object to write into. One of another type counts as absent.
json& objectIn(json& parent, const std::string& name) {
    if (!parent[name].is_object())
        parent[name] = json::object();
    return parent[name];
}

int countIn(const json& value) {
    // Clamping comes before the cast, since converting a double outside the range of int is
    // undefined. So -2 gives 0, 3.7 gives 3, and 1e12 gives 1e9, which leaves room for the 1 that
    // giveSticker adds.
    return value.is_number() ? static_cast<int>(std::clamp(value.get<double>(), 0.0, kLargestCount)) : 0;
}

} // namespace

ProgressManager::ProgressManager(App& app) : pApp(app) {}

ProgressManager::~ProgressManager() = default;

void ProgressManager::load() {
    pRecord = std::make_unique<json>(loadTable(pApp.engine().files(), {kFileName, Directory::Documents}));
    if (!pRecord->is_object()) {
        pMustSetAside = !setDamagedFileAside();
        *pRecord = json::object();
    }
}

/// False when the file is still in the way.
bool ProgressManager::setDamagedFileAside() {
    const Files& files = pApp.engine().files();
    File aside;
    // Takes the first free number: with damaged1 and damaged2 present, the file becomes damaged3.
    for (int number = 1; number <= kMostDamagedFiles; ++number) {
        aside = {fmt::format("{}.damaged{}", kFileName, number), Directory::Documents};
        if (!files.exists(aside))
            break;
    }
    // On a first run there is nothing to rename.
    if (files.rename({kFileName, Directory::Documents}, aside))
        pApp.engine().log().print("[Progress Manager] - Unreadable progress kept as\t{}", aside.name);
    return !files.exists({kFileName, Directory::Documents});
}

void ProgressManager::save() {
    // Tries the rename again only if an earlier one failed, so a good file is never set aside.
    // Until it succeeds, changes live in memory only.
    pMustSetAside = pMustSetAside && !setDamagedFileAside();
    if (pMustSetAside || !saveTable(pApp.engine().files(), record(), kFileName))
        pApp.engine().log().error("[Progress Manager] - Cannot write\t{}", kFileName);
}

json& ProgressManager::record() {
    if (!pRecord)
        load();
    return *pRecord;
}

void ProgressManager::gameCompleted(ReplayableGame& game, GameResult data) {
    const BookManager& book = *pApp.gBookManager;
    // A game with neither a name nor a current scene gets an empty id, which completeGame ignores.
    const std::string gameId = game.pName.value_or(book.getCurrentSceneName().value_or(""));

    pApp.engine().scenes().showOverlay(kGameCompletedOverlay,
                                       {.params = GameCompletedParams{game.asReplayable(), data}});
    completeGame(book.pId, gameId);
    pApp.analyticsLog("game_completed", {{"game_id", gameId}});
}

void ProgressManager::completeGame(const std::string& bookId, const std::string& gameId) {
    if (bookId.empty() || gameId.empty())
        return;
    json& game = objectIn(objectIn(record(), bookId), gameId);
    if (!member(game, kCompleted).is_boolean())
        game[kCompleted] = true;
    save();
}

bool ProgressManager::isGameCompleted(const std::string& bookId, const std::string& gameId) {
    // Only a JSON true counts; a missing entry, the number 1 or the string "true" does not.
    return member(member(member(record(), bookId), gameId), kCompleted) == true;
}

std::optional<std::string> ProgressManager::giveSticker() {
    // With 4 given so far, number is 5 and the id is "sticker5". A missing or mistyped count
    // starts again from 1.
    const int number = countIn(member(record(), kGivenStickers)) + 1;
    record()[kGivenStickers] = number;
    if (number > kStickerCount)
        return std::nullopt;

    const std::string id = fmt::format("sticker{}", number);
    // A sticker that is waiting or placed keeps its state, so a count that starts over cannot take
    // a placed one off its page.
    if (getStickerStatus(id) == StickerStatus::ToWin)
        objectIn(record(), kStickers)[id] = kToPlace;
    save();
    return id;
}

StickerStatus ProgressManager::getStickerStatus(const std::string& stickerId) {
    const json& state = member(member(record(), kStickers), stickerId);
    if (state == kPlaced)
        return StickerStatus::Placed;
    return state == kToPlace ? StickerStatus::ToPlace : StickerStatus::ToWin;
}

void ProgressManager::placeSticker(const std::string& stickerId) {
    // A status other than ToWin also proves that the stickers member is an object, so it can be
    // indexed directly below.
    if (getStickerStatus(stickerId) == StickerStatus::ToWin)
        return;
    record()[kStickers][stickerId] = kPlaced;
    save();
}

} // namespace daybook
