/*
 * Tests the fold-out options menu and the language chooser it opens: when the entries show, what
 * the music switch and a new language change, and what outlives a restart. Most tests use the menu
 * that a scene brings along, while two put one with their own entries on the stage. Results are
 * read from the buttons on show, the music channel, the sounds heard and the recorded links.
 */
#include "core/libs/navigationbuttons/optionsmenu.hpp"
#include "core/soundmanager.hpp"
#include "engine/system/links.hpp"
#include "support/journey.hpp"

namespace daybook {
namespace {

using testing::ElementsAre;

constexpr const char* kChooser = "core.libs.navigationbuttons.chooselanguage";

class Options : public JourneyTest {
protected:
    // The same button also folds the menu away, so this expects a folded menu. The wait lets the
    // entries slide out before they are tapped.
    void unfold() {
        tap("optionsbutton.png");
        wait(400ms);
    }
    void openChooser() {
        unfold();
        tap("languagebutton");
        waitForOverlay(kChooser);
    }
    bool isMusicPaused() { return engine().audio().isPaused(SoundManager::kMusicChannel); }
    void addMenu(const OptionsMenu::Options& wanted) { engine().stage().add<OptionsMenu>(app(), wanted); }
};

TEST_F(Options, FoldAwayAfterFiveSecondsOrOneAfterUse) {
    enter("scenes.mainmenu");
    EXPECT_FALSE(shows("musicon"));
    unfold();
    snap("unfolded");
    EXPECT_NEAR(centerOf("languagebutton").y, 70 + 129, 0.01);
    EXPECT_NEAR(centerOf("musicon").y, 70 + 249, 0.01);
    // With the 400 ms spent in unfold() this makes 4.9 s, just short of the five; the next wait
    // passes them.
    wait(4500ms);
    EXPECT_TRUE(shows("musicon"));
    wait(600ms);
    EXPECT_FALSE(shows("musicon"));

    unfold();
    tap("musicon");
    wait(1400ms);
    EXPECT_FALSE(shows("musicon"));
}

TEST_F(Options, AButtonPressedWhileItSlidesAwayNeitherSticksNorReopensTheMenu) {
    enter("scenes.mainmenu");
    unfold();
    tap("optionsbutton.png");
    tap("musicon");
    // The press still counts although the entry is sliding away; it just may not bring the menu
    // back.
    EXPECT_TRUE(isMusicPaused());
    wait(2s);
    EXPECT_FALSE(shows("musicon") || shows("languagebutton"));
}

TEST_F(Options, TheMusicSwitchHoldsAfterARestart) {
    enter("scenes.mainmenu");
    unfold();
    tap("musicon");
    EXPECT_TRUE(isMusicPaused() && shows("musicoff.png") && !shows("musicon.png"));

    restart();
    enter("scenes.mainmenu");
    unfold();
    EXPECT_TRUE(isMusicPaused() && shows("musicoff.png"));
    tap("musicon");
    EXPECT_TRUE(!isMusicPaused() && shows("musicon.png") && !shows("musicoff.png"));
}

TEST_F(Options, ANewLanguageReplaysThePromptsAndSurvivesARestart) {
    // Uses up the English prompts of both menus, so hearing them in German shows that the change
    // makes them play anew.
    openBook("dawn");
    pressBackButton();
    openChooser();
    snap("chooser");
    tap(findText("Deutsch"));
    waitForSound("de/main_menu.mp3");
    EXPECT_FALSE(shows("backbutton.png"));
    openBook("dawn");
    EXPECT_TRUE(heard("de/menu_dawn.mp3"));

    restart();
    launch();
    waitForSound("de/app_intro.mp3");
    openChooser();
    EXPECT_TRUE(showsText("DE") && showsText("Sprache"));
    tap(findText("русский"));
    waitForSound("ru/main_menu.mp3", 2s);
}

TEST_F(Options, TappingALanguageTwiceStillChangesToIt) {
    enter("scenes.mainmenu");
    openChooser();
    // The position is kept because the text may be gone by the second tap.
    const Vec2 french = centerOf(findText("Français"));
    tap(french);
    tap(french);
    waitForSound("fr/main_menu.mp3");
}

TEST_F(Options, TheChooserClosesWithoutAChange) {
    enter("scenes.mainmenu");
    // Compared by address further down: closing the chooser, or picking the language already in
    // use, must not rebuild the menu.
    const Scene* menu = engine().scenes().currentScene();
    for (const char* way : {"closebutton.png", "language_en"}) {
        openChooser();
        // The chooser covers the menu, so this tap must not reach the album button.
        tap("buttonstickers");
        wait(2s);
        EXPECT_EQ(overlay(), kChooser);
        tap(way);
        wait(2s);
        EXPECT_EQ(overlay(), "") << way;
        EXPECT_EQ(engine().scenes().currentScene(), menu) << way;
    }
}

TEST_F(Options, StoreButtonsAreSkippedOnOemAndACallbackReplacesTheAction) {
    int calls = 0;
    std::vector<bool> folded;
    addMenu({.entries = {{"ratebutton"}, {"sharebutton"}, {"musicon", [&] { ++calls; }}},
             .callback = [&](bool isFolded) { folded.push_back(isFolded); },
             .direction = OptionsMenu::Direction::Down});
    unfold();
    EXPECT_FALSE(shows("ratebutton") || shows("sharebutton"));
    // The skipped entries leave no gap: musicon takes the first place, where the full menu has its
    // language button.
    EXPECT_NEAR(centerOf("musicon").y, 70 + 129, 0.01);
    tap("musicon");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(shows("musicon.png"));
    wait(2s);
    // Reported once on unfolding and once on folding, but not when the menu is made.
    EXPECT_THAT(folded, ElementsAre(false, true));
}

TEST_F(Options, RatingAsksBeforeItOpensTheStore) {
    options.build.platform = Distribution::Android;
    options.locale = "it_IT";
    addMenu({.entries = {{"ratebutton"}}, .direction = OptionsMenu::Direction::Down});
    // The first answer puts the rating off and the second accepts it, so exactly one link may be
    // recorded.
    for (const char* answer : {"Forse più tardi", "Valuta ora"}) {
        unfold();
        tap("ratebutton");
        tap(findText(answer));
        wait(2s);
    }
    EXPECT_THAT(engine().links().recorded(), ElementsAre("market://details?id=" + app().gAppBundleId));
}

} // namespace
} // namespace daybook
