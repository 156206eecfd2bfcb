/*
 * Walks through the screens around the games: the splashes, the main menu, the four book menus,
 * the loading screen and the sum that guards the privacy link. The tests tap and wait as a child
 * would, then read the scene's name, the names on show, the sounds heard and the errors reported.
 * launch() starts at the first splash, while enter() goes straight to a scene. Tests of damaged
 * data write the resource before the screen that reads it is opened, and then look for both a
 * complaint and a way onwards.
 */
#include "core/ads/adshook.hpp"
#include "core/libs/navigationbuttons/loading.hpp"
#include "core/usersmanagement/progressmanager.hpp"
#include "engine/render/renderer.hpp"
#include "engine/system/links.hpp"
#include "scenes/submenu.hpp"
#include "support/journey.hpp"

namespace daybook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The entries of each book. A name serves as the button's name, with ".png" added as its picture's
// name, and as the id under which the game is completed. The first entry is used to recognise an
// open book. Being a map, it is walked in the order dawn, day, night, sunset.
const std::map<std::string, std::vector<std::string>> kBooks{
    {"dawn", {"clock", "brushteeth", "tidyup", "fish", "breakfast"}},
    {"day", {"shoplist", "additions", "series", "quiz", "deredadovevi"}},
    {"sunset", {"pong", "recycling", "hideandseek", "bikerace", "kites", "penalties", "trafficlights"}},
    {"night", {"trace", "bathtime", "paintandcolor", "tictactoe", "cookjam", "sheepcounting"}},
};

class EmptyGame : public MenuScreen {
public:
    using MenuScreen::MenuScreen;
    void build() override {}
};

class Menus : public JourneyTest {
protected:
    void standIn(const std::string& sceneName) { app().define<EmptyGame>(sceneName); }
};

TEST_F(Menus, TheSplashesLeadToTheMainMenuByThemselves) {
    launch();
    waitForScene("scenes.mbtsplash");
    EXPECT_TRUE(shows("dragon1") && !shows("dragon2"));
    snap("egg");
    wait(1600ms);
    EXPECT_TRUE(shows("dragon2") && !shows("dragon1"));
    snap("dragon");

    waitForScene("scenes.licensesplash", 2500ms);
    EXPECT_TRUE(heard("en/app_intro.mp3"));
    EXPECT_FALSE(shows("backbutton.png") || shows("privacypolicy"));
    wait(2500ms);
    snap("title");
    // With the 2.5 s before it, the title has now stood for 10.5 s; the main menu has to follow
    // within one more second.
    wait(8s);
    EXPECT_EQ(scene(), "scenes.licensesplash");
    waitForScene("scenes.mainmenu", 1s);
    EXPECT_FALSE(shows("backbutton.png"));
    snap("mainmenu");
}

// The back button stands above every scene, and the first splash hides it only once it is made.
TEST_F(Menus, TheBackArrowNeverShowsOnTheMakersSplash) {
    launch();
    const Duration start = engine().now();
    // Goes frame by frame, since a longer wait could miss a button that shows for a single frame.
    for (; scene() != "scenes.licensesplash"; step()) {
        const Duration time = engine().now() - start;
        ASSERT_FALSE(shows("backbutton.png")) << time;
        // The first half of the fade is black; then the splash comes out from under its curtain.
        if (time < 150ms) {
            const Bitmap screen = engine().renderer().screenshot();
            // Four bytes make a pixel. The first three joined by OR give 0 only if each of them is
            // 0, and the fourth is left out.
            for (std::size_t pixel = 0; pixel < screen.pixels.size(); pixel += 4)
                ASSERT_EQ(screen.pixels[pixel] | screen.pixels[pixel + 1] | screen.pixels[pixel + 2], 0)
                    << time;
        }
        // Ends the loop with a failure if the splash does not lead on; otherwise it would run for
        // ever.
        ASSERT_LT(time, 5s);
    }
}

// A 16:9 screen is the canvas's own width, but for the content's rounding: the scene reaches both sides. A
// wider one shows black bars over what lies beyond the canvas, and no more.
TEST_F(Menus, TheSceneReachesTheSidesOfTheScreenOrOfItsBars) {
    // Screen sizes with the width of the bar expected on either side. At 1920 by 960, two bars of
    // 108 leave 1704 columns for the scene, close to 16:9 of the height, which is about 1707.
    const struct {
        Size pixels;
        int bar;
    } screens[] = {
        {{1334, 750}, 0}, {{1706, 960}, 0}, {{1280, 720}, 0}, {{1920, 1080}, 0}, {{1920, 960}, 108}};
    for (const auto& [pixels, bar] : screens) {
        SCOPED_TRACE(pixels.width);
        options.screen = pixels;
        restart();
        enter("scenes.mainmenu");
        const int width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
        // The column range excludes its end, so without a bar it is empty and the count is 0. With
        // a bar of 108 and a height of 960 it has to be 103680: the bar is black throughout.
        EXPECT_EQ(blackPixels({0, bar}), bar * height);
        EXPECT_EQ(blackPixels({width - bar, width}), bar * height);
        // The first column inside either bar must hold no black at all, which shows that the scene
        // begins right there.
        EXPECT_EQ(blackPixels({bar, bar + 1}), 0);
        EXPECT_EQ(blackPixels({width - bar - 1, width - bar}), 0);
    }
}

TEST_F(Menus, AChildTravelsFromTheSplashToEveryBookAndBack) {
    launch();
    waitForScene("scenes.licensesplash");
    tap("logo");
    wait(600ms);
    tap("lobbyDrubbe");
    // The tap cuts the title short: the menu comes within 800 ms instead of after more than ten
    // seconds.
    waitForScene("scenes.mainmenu", 800ms);
    EXPECT_TRUE(heard("en/main_menu.mp3"));

    for (const bool firstVisit : {true, false}) {
        for (const auto& [book, games] : kBooks) {
            // Emptied before each visit, so that heard() below speaks of this visit alone: a
            // book's prompt plays the first time it is opened and not the second.
            takeSounds();
            openBook(book);
            EXPECT_TRUE(shows(games.front())) << book;
            EXPECT_EQ(heard("en/menu_" + book + ".mp3"), firstVisit) << book;
            if (firstVisit)
                snap(book);
            pressBackButton();
            EXPECT_EQ(scene(), "scenes.mainmenu");
            EXPECT_FALSE(heard("main_menu.mp3") || shows("backbutton.png"));
        }
    }
    tap("buttonstickers");
    waitForScene("scenes.album");
}

TEST_F(Menus, DoneMarksNeitherMoveTheirButtonsNorCoverAnother) {
    for (const Size shape : {kScreen4x3, kScreen16x9}) {
        options.screen = shape;
        restart();
        for (const auto& [book, games] : kBooks) {
            // Completing the whole book first puts a mark on every button, the most crowded state
            // the menu can have.
            for (const auto& game : games)
                app().gProgressManager->completeGame(book, game);
            openBook(book);
            snap(book);
            ASSERT_EQ(findAll("gamedone.png").size(), games.size());

            std::vector<Bounds> taken{find("backbutton.png")->contentBounds()};
            for (const auto& game : games) {
                const Bounds button = find(game)->contentBounds();
                // A mark sticking out of its button would enlarge the button's bounds beyond those
                // of its picture.
                EXPECT_EQ(button, find(game + ".png")->contentBounds()) << game;
                // Joined with the screen's rectangle, a button leaves the size unchanged only if
                // it lies wholly on the screen.
                EXPECT_EQ(button.united(Bounds::around(screenCenter(), shape)).size(), shape) << game;
                // The list starts with the back button and grows by each button checked, so every
                // pair is compared once.
                for (const Bounds& other : taken)
                    EXPECT_FALSE(button.overlaps(other)) << game;
                taken.push_back(button);
            }
        }
    }
}

TEST_F(Menus, TheKitchenCountsAsDoneOnceEnteredAndBackLeadsToItsBook) {
    enter("scenes.submenu");
    EXPECT_TRUE(shows("pong")) << "the sunset book, before any was opened";

    enterGame("day", "deredadovevi");
    EXPECT_EQ(scene(), "specialgames.deredadovevi.kitchen");
    pressBackButton();
    // Entering was enough for the mark, as nothing was played here; the other games of the book
    // have none.
    EXPECT_EQ(findAll("gamedone.png").size(), 1);
    EXPECT_TRUE(find("deredadovevi")->contentBounds().contains(centerOf("gamedone.png")));
}

TEST_F(Menus, OfTwoFingersTheFirstToLetGoChoosesTheBook) {
    enter("scenes.mainmenu");
    down("buttondawn", 0);
    down("buttonnight", 1);
    // Finger 1 lets go first, over the night button, so night opens and finger 0's release over
    // dawn is ignored.
    up(1);
    up(0);
    wait(500ms);
    snap("opening");
    wait(600ms);
    // By now the book has been opening for 1.1 s, and the album button can no longer overrule it.
    tap("buttonstickers");
    wait(3s);
    EXPECT_EQ(scene(), "scenes.submenu");
    EXPECT_TRUE(shows("bathtime"));
}

TEST_F(Menus, LeavingForTheAlbumForgetsABookThatIsOpening) {
    enter("scenes.mainmenu");
    tap("buttondawn");
    // At 550 ms the choice of a book can still be overruled, unlike at the 1.1 s of the test
    // before.
    wait(550ms);
    tap("buttonstickers");
    wait(3s);
    EXPECT_EQ(scene(), "scenes.album");
}

// The sunset book's games wait behind a play button, which grows by a tween: a screen that is removed late
// would cancel that, and leave the child before a dark veil.
TEST_F(Menus, TwoPressesInQuickSuccessionEndInOneSoundScene) {
    const std::pair<const char*, const char*> presses[] = {{"pong", "penalties"},
                                                           {"pong", "bikerace"},
                                                           {"bikerace", "pong"},
                                                           {"pong", "backbutton.png"},
                                                           {"backbutton.png", "pong"}};
    for (const auto& [first, second] : presses) {
        // Five pairs with three gaps make fifteen runs, each from a newly entered menu.
        for (const Duration gap : {0ms, 130ms, 230ms}) {
            SCOPED_TRACE(fmt::format("{}, and {} after {} ms", first, second, gap.count()));
            enter("scenes.submenu");
            // Both fingers are down before either lifts, so the second press has already begun
            // when the first one acts.
            down(first, 0);
            down(second, 1);
            up(0);
            wait(gap);
            up(1);
            wait(3s);
            if (shows("playbutton_big.png")) {
                EXPECT_EQ(find("playbutton_big.png")->scale.x, 1);
            }
            // Runs with the back button may end in the main menu, which has no back button to
            // press.
            if (scene() != "scenes.mainmenu")
                pressBackButton();
        }
    }
}

TEST_F(Menus, AnEntryWithoutASceneNameOpensItsPageOfTheBook) {
    // The page is found by the entry's id, clock, in the book's own file. Its one item is a text,
    // whose name tells that the page is open.
    writeResource("books/dawn/scenes.xml", R"(
        <book id="dawn"><scenes><scene id="clock" type="bookscene">
          <pages><page id="page1" bound1="0" bound2="1332"/></pages>
          <layers><layer><item type="simpletext" id="hour" left="666" top="480"/></layer></layers>
        </scene></scenes></book>)");
    enterGame("dawn", "clock");
    EXPECT_TRUE(shows("hour"));
    // The page stops the menu's music, and going back has to start it again.
    EXPECT_FALSE(engine().audio().isPlaying(SoundManager::kMusicChannel));
    pressBackButton();
    EXPECT_TRUE(shows("breakfast"));
    EXPECT_TRUE(engine().audio().isPlaying(SoundManager::kMusicChannel));
}

TEST_F(Menus, AnEntryWithoutItsGameStaysOnTheMenu) {
    writeResource("books/dawn/scenes.xml", R"(<book id="dawn"><scenes/></book>)");
    openBook("dawn");
    tap("clock");
    wait(2s);
    EXPECT_EQ(scene(), "scenes.submenu");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Scene not found")));
    // Shows that the menu still responds after the failed tap.
    pressBackButton();
}

TEST_F(Menus, AGameWaitsForTheAdvert) {
    struct Advert : AdsHook {
        // Keeps the callback instead of calling it, so the test decides when the advert ends.
        void show(const std::string&, const std::string&, Callback callback) override { close = callback; }
        Callback close;
    };
    standIn("specialgames.feedfishes.feedfishes");
    app().gAdsManager = nullptr;
    openBook("dawn");
    // Without an ads manager this tap must leave the menu usable, because the second tap needs the
    // same button.
    tap("fish");
    wait(2s);

    app().gAdsManager = std::make_unique<Advert>();
    tap("fish");
    wait(2s);
    EXPECT_EQ(scene(), "scenes.submenu");
    // The cast holds because the Advert was put there just above. The game may open only after
    // this call.
    static_cast<Advert&>(*app().gAdsManager).close();
    waitForScene("specialgames.feedfishes.feedfishes");
}

TEST_F(Menus, DamagedSplashesStillLeadOn) {
    // The first file is cut short and fails to parse; the second is well formed but has nothing in
    // it.
    writeResource("resource/splash/mbtsplash.xml", "<layer>");
    writeResource("resource/splash/licensesplash/licensesplash.xml", "<layer/>");
    launch();
    waitForScene("scenes.mainmenu");
    EXPECT_THAT(takeErrors(), Contains("XmlParser: unclosed layer\tresource/splash/mbtsplash.xml"));
}

TEST_F(Menus, ADamagedBookMenuLeadsBackToAWorkingMainMenu) {
    // Two kinds of damage: a valid layout without buttons, where the complaint names the missing
    // clock, and one that does not parse, where the whole message has to match.
    const std::pair<const char*, testing::Matcher<std::string>> cases[] = {
        {"<layer/>", HasSubstr("clock")},
        {"<layer>", "XmlParser: unclosed layer\tresource/submenus/dawn/submenu.xml"}};
    for (const auto& [text, complaint] : cases) {
        writeResource("resource/submenus/dawn/submenu.xml", text);
        openBook("dawn");
        EXPECT_THAT(takeErrors(), Contains(complaint));
        pressBackButton();
        // Another book has to open normally afterwards, so the damage may not leave the main menu
        // stuck.
        openBook("night");
        EXPECT_TRUE(shows("trace"));
        pressBackButton();
    }
}

TEST_F(Menus, TheLoadingScreenShowsWhatComesAndPassesOn) {
    const std::string loading = "core.libs.navigationbuttons.loading";
    // Entered without a target, the screen shows its general picture and has nowhere to go.
    enter(loading);
    wait(1s);
    EXPECT_TRUE(shows("loading.png"));

    for (const auto& [target, picture] : {std::pair{"a.deredadovevi", "loadingkitchen.png"},
                                          {"a.stickers", "loadingstickers.png"},
                                          {"a.bikerace", "loadingbikerace.png"},
                                          {"a.bathtime", "loadingbathtime.png"}}) {
        // The prefix "a." belongs to no real scene, so the picture has to be chosen by what
        // follows it. The target must be defined before the loading screen passes on to it.
        standIn(target);
        app().gotoScene(loading, {.params = LoadingScreen::Params{target}});
        waitFor(picture);
        waitForScene(target);
    }
}

class Gate : public JourneyTest {
protected:
    void SetUp() override {
        // Set before the splash is entered, because in the default build the title shows no
        // privacy link.
        options.build.platform = Distribution::Apple;
        enter("scenes.licensesplash");
        press("privacypolicy");
    }

    void press(const std::string& id) {
        tap(id);
        wait(400ms);
    }
    void type(const std::string& digits) {
        for (const char digit : digits)
            press(std::string("button") + digit);
    }
    std::string textOf(std::string_view id) {
        // Relies on the text being the last child of the group with that id.
        return find(id).as<Group>()->children().back().as<Text>()->text();
    }
    // Reads both factors from the screen, so any question will do: 7 and 8 give "56".
    std::string product() {
        return std::to_string(std::stoi(textOf("operatora")) * std::stoi(textOf("operatorb")));
    }
    const std::vector<std::string>& opened() { return engine().links().recorded(); }
};

TEST_F(Gate, OnlyTheRightProductOpensTheLink) {
    press("checkbutton");
    type("1234");
    // The check on an empty answer did no harm, and the field holds three digits: the 4 is
    // dropped.
    EXPECT_EQ(textOf("result"), "123");
    EXPECT_TRUE(heard("gamesnap.mp3"));
    snap("gate");
    takeSounds();
    press("checkbutton");
    EXPECT_TRUE(heard("gamewrong.mp3"));
    EXPECT_EQ(textOf("result"), "");
    type("5");
    press("resetbutton");
    EXPECT_THAT(opened(), IsEmpty());

    // Neither the reset 5 nor the leading zero may count. For a product of 56, a 5 left behind
    // would turn the answer into 505.
    type("0" + product());
    press("checkbutton");
    EXPECT_THAT(opened(), ElementsAre(options.build.privacyPolicyAddress));
    EXPECT_FALSE(shows("checkbutton"));
}

TEST_F(Gate, HoldsTheSplashAndClosesWithoutOpeningAnything) {
    tap({20, screenCenter().y});
    // Longer than the title lasts by itself, so the open gate has to be what holds it.
    wait(15s);
    type(product());
    // Noted while the button is there. The right product is typed in, so if the closing gate took
    // the second tap, the link would open.
    const Vec2 check = centerOf("checkbutton");
    tap("closebutton");
    tap(check);
    wait(15s);
    EXPECT_THAT(opened(), IsEmpty());
    EXPECT_FALSE(shows("checkbutton"));
    EXPECT_EQ(scene(), "scenes.licensesplash");
    tap(screenCenter());
    press("privacypolicy");
    EXPECT_FALSE(shows("checkbutton")) << "the splash is being left";
    waitForScene("scenes.mainmenu");
}

} // namespace
} // namespace daybook
