// One whole childhood, by touches alone, once in each language. tools/contactsheet.sh collects its snaps.
#include "core/config.hpp"
#include "core/usersmanagement/progressmanager.hpp"
#include "engine/render/font.hpp"
#include "scenes/stickerfile.hpp"
#include "support/play/everygame.hpp"

#include <iterator>
#include <set>

namespace daybook {
namespace {

// One less than everyGame() holds; the one left over is the kitchen, which play() leaves without
// waiting for a victory.
constexpr int kGamesThatCanBeWon = 25;
constexpr const char* kKitchen = "deredadovevi";

struct Child {
    std::string language;
    Size screen;
    Platform platform;
};

// Also gives each test its name, through PrintToStringParamName, so the language must stay unique
// and fit for a test name.
std::ostream& operator<<(std::ostream& stream, const Child& child) {
    return stream << child.language;
}

/// Reads every text that the app shows, and fails on those that are not fit to be seen.
class Proofreader : public Owner {
public:
    // Looks at the screen every 200 ms, so a text shown more briefly may be missed. The timer
    // keeps a reference to the test, which therefore has to outlive the proofreader.
    explicit Proofreader(AppTest& test)
        : Owner(test.engine()), pFont(engine().files(), "resource/fonts/text.ttf") {
        every(200ms, [this, &test] {
            for (const auto& text : test.findAll<Text>())
                if (pRead.insert({text->text(), text->style().fontSize}).second)
                    read(*text);
        });
    }

    std::size_t textsRead() const { return pRead.size(); }

private:
    void read(const Text& text) const {
        EXPECT_TRUE(pFont.hasGlyphsFor(text.text())) << text.text();
        // A word that is too long for its box is broken, and so is found in none of the lines.
        std::multiset<std::string> laidOut;
        for (const std::string& line : pFont.layOut(text.text(), text.style()).lines)
            laidOut.merge(wordsOf(line));
        EXPECT_EQ(laidOut, wordsOf(text.text()));
    }

    // Splits at white space, so line breaks in the text make no difference.
    static std::multiset<std::string> wordsOf(const std::string& text) {
        std::istringstream stream(text);
        return {std::istream_iterator<std::string>(stream), {}};
    }

    Font pFont;
    std::set<std::pair<std::string, double>> pRead;
};

class Childhood : public JourneyTest, public testing::WithParamInterface<Child> {
protected:
    void SetUp() override {
        // A size given in the environment takes precedence over the one that belongs to the
        // language.
        if (!std::getenv("DAYBOOK_SIZE"))
            options.screen = GetParam().screen;
        options.platform = GetParam().platform;
        // Gives each language a fixed seed of its own, so that a run can be repeated: "en" makes
        // 101 * 256 + 110 = 25966.
        options.seed = GetParam().language[0] * 256 + GetParam().language[1];
    }

    void watchTheSplashes() {
        launch();
        waitForScene("scenes.mbtsplash");
        wait(2s);
        snap("dragon");
        waitForScene("scenes.licensesplash");
        wait(3s);
        snap("title");
        waitForScene("scenes.mainmenu");
        snap("mainmenu");
    }

    void chooseLanguage(const std::string& code) {
        tap("optionsbutton.png");
        wait(400ms);
        snap("options");
        tap("languagebutton");
        wait(2s);
        snap("languages");
        tap("language_" + code);
        wait(3s);
        waitForScene("scenes.mainmenu");
        ASSERT_EQ(app().gConfig->getLanguage(), code);
    }

    void play(const PlayThrough& game) {
        SCOPED_TRACE(game.gameId);
        // When the next game belongs to another book, the finished book's menu is snapped and left
        // first.
        if (scene() == "scenes.submenu" && app().gLastSubmenu != game.bookId) {
            snap("done");
            pressBackButton();
        }
        enterGame(game.bookId, game.gameId);
        game.play(*this);
        if (game.gameId == kKitchen)
            return pressBackButton();
        waitForVictory();
        wait(2500ms);
        snap("won");
        pressOverlayBack();
    }

    void openAlbum() {
        tap("buttonstickers");
        waitForScene("scenes.album");
    }

    /// The album is opened anew for each, so that the next one lies at the top of the strip.
    void stick(const AlbumPicture& sticker, const AlbumPage& page) {
        openAlbum();
        // The page is turned once at most, so this reaches only the page that the album opens at
        // and the one after it.
        if (!shows(page.base.file)) {
            tap("rightarrow.png");
            waitFor(page.base.file);
        }
        // Both moves keep this offset: a sticker that belongs 300 right of the centre is let go at
        // 310.
        const Vec2 pull{10, 0};
        down(sticker.file);
        move(centerOf(sticker.file) + pull);
        move(screenCenter() + sticker.position + pull, 4);
        up();
        wait(400ms);
        // Compares addresses, which works because the sticker is a reference into this very page.
        if (&sticker == &page.stickers.back())
            snap("album");
        pressBackButton();
    }

    void stickAllThatWereWon() {
        // Counts across the pages, so the first 25 stickers in file order are placed and later
        // ones are passed over.
        int left = kGamesThatCanBeWon;
        for (const AlbumPage& page : readStickerFile(engine()))
            for (const AlbumPicture& sticker : page.stickers)
                if (left-- > 0)
                    stick(sticker, page);
    }

    void expectEveryMark() {
        // This includes the kitchen, which counts as completed although it has no victory.
        for (const PlayThrough& game : everyGame())
            EXPECT_TRUE(isCompleted(game.bookId, game.gameId)) << game;
        // These add up to 23 marks, fewer than the 26 games checked by id above.
        for (const auto& [book, entries] : {std::pair{"dawn", 5}, {"day", 5}, {"sunset", 7}, {"night", 6}}) {
            openBook(book);
            EXPECT_EQ(findAll("gamedone.png").size(), entries) << book;
            pressBackButton();
        }
    }

    void expectEverySticker() {
        // Goes one past the last sticker won: sticker26 must still be waiting, which shows that no
        // extra one was given.
        for (int number = 1; number <= kGamesThatCanBeWon + 1; ++number)
            EXPECT_EQ(app().gProgressManager->getStickerStatus(fmt::format("sticker{}", number)),
                      number <= kGamesThatCanBeWon ? StickerStatus::Placed : StickerStatus::ToWin)
                << number;
        openAlbum();
        const auto pages = readStickerFile(engine());
        // The album was opened anew, so these positions come from what was kept, not from the
        // drag. Only the first page is compared.
        for (const AlbumPicture& sticker : pages.front().stickers)
            EXPECT_LT(distance(centerOf(sticker.file), screenCenter() + sticker.position), 1);
    }
};

TEST_P(Childhood, EveryGameIsWonAndEveryStickerIsKept) {
    ASSERT_EQ(everyGame().size(), kGamesThatCanBeWon + 1);
    {
        // The block ends the proofreader before restart(), since it was built on the engine that
        // runs until then.
        const Proofreader proofreader(*this);
        watchTheSplashes();
        chooseLanguage(GetParam().language);
        takeSounds();
        for (const PlayThrough& game : everyGame()) {
            play(game);
            // A fatal assertion in a helper leaves only that helper, so the run is stopped here,
            // at the first game after which a failure is on record.
            ASSERT_FALSE(HasFailure()) << game;
        }
        pressBackButton();
        stickAllThatWereWon();
        // Guards against a proofreader that found nothing to read and so could not fail.
        EXPECT_GT(proofreader.textsRead(), 20);
    }

    // From here on everything must come from what was saved. The introduction in the chosen
    // language shows that the language was kept too.
    restart();
    launch();
    waitForSound(GetParam().language + "/app_intro.mp3");
    waitForScene("scenes.mainmenu");
    expectEveryMark();
    expectEverySticker();
}

// Pairs each language with a screen shape and a platform, rather than running all the
// combinations, as each run plays the whole app.
INSTANTIATE_TEST_SUITE_P(
    In, Childhood,
    testing::Values(Child{"en", kScreen4x3, Platform::Desktop}, Child{"es", kScreen16x9, Platform::Android},
                    Child{"la", kScreen2x1, Platform::Desktop}, Child{"de", kScreen4x3, Platform::Ios},
                    Child{"fr", kScreen16x9, Platform::Desktop}, Child{"it", kScreen2x1, Platform::Android},
                    Child{"pt", {1920, 1200}, Platform::Desktop}, Child{"ru", kScreen16x9, Platform::Ios}),
    testing::PrintToStringParamName());

} // namespace
} // namespace daybook
