/*
 * Loads books written as XML or shipped with the app and checks their scenes from the outside: the
 * order of events, layer movement, paging, error reports and saving. `gotoScene` passes through a
 * loading scene, so a test must wait for the book scene before it looks at items. Order is checked
 * by ear, each event playing a different spoken number, and movement is measured against a layer
 * that has no depth.
 */
#include "booktest.hpp"
#include "core/config.hpp"
#include "core/libs/localize.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/soundmanager.hpp"

#include <filesystem>

namespace daybook {
namespace {

using namespace testing;

class Books : public BookTest {
protected:
    /// An action that plays the spoken `number`, by which the order of events is heard.
    static std::string say(const std::string& event, int number) {
        return fmt::format("{}:(playFX,[],[resource/speech/en/number{}.mp3])", event, number);
    }
    // Takes the character before ".mp3", so "number2.mp3" gives '2'; this works for single digits
    // only. As the sounds are taken, a second call returns just the numbers spoken since.
    std::string said() {
        std::string numbers;
        for (const std::string& file : takeSounds())
            numbers += file[file.size() - 5];
        return numbers;
    }

    /// Three pages, with a marker at x = 600 on a layer of depth 1, of depth 0.5, and of none.
    static std::string panorama(const std::string& attributes = "") {
        const auto marker = [](const char* id) { return image(id, R"(left="600" top="400")"); };
        // Leaving the first page says 1 and entering the second says 2, so one step forward is
        // heard as "12".
        return fmt::format(R"(
            <scene id="wide" type="bookscene" {}>
              <pages><page bound1="0" actions="{}"/><page bound1="1000" actions="{}"/><page bound1="2000"/></pages>
              <layers><layer deep="1">{}</layer><layer deep="0.5">{}</layer><layer>{}</layer></layers>
            </scene>)",
                           attributes, say("leavePage", 1), say("enterPage", 2), marker("near"),
                           marker("far"), marker("fixed"));
    }
    // Measured against the layer without depth, so that the scene's own offset and padding cancel
    // out.
    Vec2 shiftOf(const char* marker) { return centerOf(marker) - centerOf("fixed"); }

    static std::string plainScene(const std::string& id) {
        return fmt::format(
            R"(<scene id="{}" type="bookscene" browse="1">{}<layers><layer>{}</layer></layers></scene>)", id,
            kOnePage, image(id));
    }
};

TEST_F(Books, ASceneSendsItsStartEventsInOrderAndHidesTextLayersWhenAsked) {
    // The setting is made before the scene is built, as the layer's visibility is checked right
    // after opening.
    app().gConfig->setTextOn(false);
    loadBook(fmt::format(R"(<scene id="one" type="bookscene" actions="{}">
                              <layers><layer istext="1">{}</layer></layers><pages><page actions="{}"/></pages>
                            </scene>)",
                         say("enterScene", 1), image("words", "actions=\"" + say("onLoad", 3) + "\""),
                         say("enterPage", 2)));
    open("one");
    // The scene comes first, then its page, then the items. The picture's onLoad runs although its
    // text layer is hidden.
    EXPECT_EQ(said(), "123");
    EXPECT_TRUE(findEvenHidden("words"));
    EXPECT_FALSE(shows("words"));
}

TEST_F(Books, APreloadedSoundIsItsFolderAndTheElementsTextAsItStands) {
    play(image("star"), R"(<preloading>
        <sound id="plain" iscommonresource="1">sound/meow.mp3</sound>
        <sound id="padded" iscommonresource="1"> sound/meow.mp3</sound>
        <sound id="filed" iscommonresource="1"><file>sound/meow.mp3</file></sound>
        <speech id="spoken" iscommonresource="1">number1.mp3</speech>
      </preloading>)");
    EXPECT_THAT(takeErrors(),
                ElementsAre(EndsWith("resource/common/ sound/meow.mp3"), EndsWith("resource/common/")));
    EXPECT_THAT(app().gSoundManager->getLoadedSounds(),
                AllOf(IsSupersetOf({"plain", "spoken"}), Not(Contains("padded")), Not(Contains("filed"))));
}

TEST_F(Books, TiltShiftsEachLayerByItsDepth) {
    options.platform = Platform::Android;
    loadBook(panorama(R"(accelerometer="1" padding="80")"));
    open("wide");
    // Of the padding of 80, half is taken from x and a quarter from y.
    EXPECT_EQ(centerOf("fixed"), Vec2(600 - 26 - 40, 400 - 20));
    // The axes are crossed: gravity's y moves the layers sideways. 0.25 gives 20, and 0.9 stops at
    // 40, half the padding. Vertically the level position is 20, and the strong tilt brings it to
    // 0.
    for (const auto& [gravity, shift] :
         {std::pair<Vec2, Vec2>{{0, 0}, {0, 20}}, {{0, 0.25}, {20, 20}}, {{-0.9, 0.9}, {40, 0}}}) {
        tilt(gravity);
        wait(100ms);
        EXPECT_EQ(shiftOf("near"), shift);
        EXPECT_EQ(shiftOf("far"), shift / 2);
    }
}

TEST_F(Books, PagesGlideAndCanBeSwipedOnlyAfterAMoveBackwards) {
    loadBook(panorama());
    open("wide");
    const auto swipeLeft = [&] {
        drag("fixed", centerOf("fixed") - Vec2{200, 0}, 5);
        wait(2s);
    };
    // On a freshly opened scene the swipe does nothing; the same swipe turns the page at the end
    // of this test.
    swipeLeft();
    EXPECT_EQ(shiftOf("near").x, 0);

    bookScene().changePage(2000, false);
    // The page events are sent when the move starts, not when the glide ends.
    EXPECT_EQ(said(), "12");
    wait(500ms);
    // The glide brakes evenly from 2000 a second to rest over 1000, which takes one second. After
    // half of it 2000 * 0.5 - 1000 * 0.25 = 750 is covered.
    EXPECT_NEAR(shiftOf("near").x, -750, 1);
    wait(600ms);
    // The glide is over, and the layer of depth 0.5 has gone half of the 1000.
    EXPECT_NEAR(shiftOf("far").x, -500, 0.001);

    bookScene().changePage(-2000, false);
    wait(1100ms);
    EXPECT_NEAR(shiftOf("near").x, 0, 0.001);
    swipeLeft();
    EXPECT_NEAR(shiftOf("near").x, -1000, 0.001);
}

TEST_F(Books, BeyondTheLastPageLiesTheNextSceneIfAsked) {
    loadBook(plainScene("first") + plainScene("second"));
    open("first");
    EXPECT_TRUE(book().gotoPreviousScene());
    // Without the second argument a move beyond the only page stays in the scene; with it, below,
    // the next scene is opened.
    bookScene().changePage(1400, false);
    EXPECT_EQ(book().getCurrentSceneName(), "first");

    bookScene().changePage(1400, true);
    // The name changes at once, while the scene itself appears only after the loading scene.
    EXPECT_EQ(book().getCurrentSceneName(), "second");
    waitForBookScene();
    EXPECT_TRUE(shows("second"));
    EXPECT_FALSE(shows("first"));
    EXPECT_TRUE(book().isCurrentSceneBrowsable());
    EXPECT_TRUE(book().gotoNextScene());

    loadBook(plainScene("only"));
    // Loading a book forgets the current scene, even though "second" was open a moment ago.
    EXPECT_EQ(book().getCurrentSceneName(), std::nullopt);
}

TEST_F(Books, ABadSceneIsNamedAndLeavesAWayBack) {
    // The back button leads here, so the name must be known before it is pressed.
    engine().scenes().define("scenes.submenu", [this] { return std::make_unique<AppScene>(app()); });
    // Four faults: no type, an unknown type, the type of the loading scene itself, and a book
    // scene with nothing in it.
    loadBook(R"(<scene id="untyped"/><scene id="odd" type="film"/><scene id="loop" type="loading"/>
                <scene id="hollow" type="bookscene"/>)");
    for (const std::string& id : book().getScenesId()) {
        open(id);
        // `Each` also accepts an empty list, so it must be ruled out separately. Every error names
        // the scene and the file.
        EXPECT_THAT(takeErrors(), AllOf(Not(IsEmpty()), Each(AllOf(HasSubstr(id), HasSubstr("scenes.xml")))));
        app().gBackButton->doAction();
        waitForScene("scenes.submenu");
    }
}

TEST_F(Books, ABookThatCannotBeReadHasNoScenes) {
    writeResource("books/torn/scenes.xml", "<book><scenes>");
    const std::pair<const char*, const char*> cases[] = {
        {"books/none/", "[Book Manager] - Error: Book file doesn't exist: \tbooks/none/scenes.xml"},
        {"books/torn/", "XmlParser: unclosed scenes\tbooks/torn/scenes.xml"}};
    for (const auto& [folder, complaint] : cases) {
        // A good book comes first in each round: a failed load must also drop the scenes loaded
        // earlier, or "one" would still be found.
        loadBook(plainScene("one"));
        book().loadFromFile("scenes.xml", folder);
        book().gotoScene("one");
        EXPECT_THAT(takeErrors(), ElementsAre(complaint, HasSubstr("Scene not found")));
        EXPECT_FALSE(engine().scenes().isChanging());
    }
}

TEST_F(Books, AShippedBookIsTranslatedAndReadsBackAsItWasSaved) {
    app()._->setLanguage("de");
    book().loadFromFile("scenes.xml", "books/night/");
    const auto scenes = book().getScenesId();
    ASSERT_TRUE(book().saveBookToFile());
    // Reads the copy that was just saved, so the title and the scene ids must survive the round
    // trip in the chosen language.
    book().loadFromFile("scenes.xml", "books/night/", Directory::Documents);
    EXPECT_EQ(book().pId, "night");
    EXPECT_EQ(book().getTitle(), "Gute Nacht");
    EXPECT_EQ(book().getScenesId(), scenes);
}

TEST_F(Books, SavingKeepsTheEarlierBookAsABackup) {
    // This goes to the documents folder, where books are saved, while `loadBook` writes to the
    // resources. The two do not overwrite each other.
    writeDocument("books/test/scenes.xml", "earlier");
    loadBook(plainScene("one"));
    ASSERT_TRUE(book().saveBookToFile());
    const std::filesystem::path saved =
        engine().files().path({"books/test/scenes.xml", Directory::Documents});
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(saved.parent_path()))
        names.push_back(entry.path().filename());
    // A directory is listed in no fixed order. Sorted, the backup comes before scenes.xml, which
    // `names.front()` below relies on.
    std::ranges::sort(names);
    ASSERT_THAT(names, ElementsAre(MatchesRegex("backup_[0-9]{8}_..h..m..s\\.xml"), "scenes.xml"));
    EXPECT_EQ(readDocument("books/test/" + names.front()), "earlier");
}

TEST_F(Books, OnlyAnEditorSceneMarksItsEmitters) {
    engine().scenes().define("core.booksystem.scenes.editorscene",
                             [this] { return std::make_unique<BookScene>(app()); });
    for (const std::string type : {"bookscene", "editorscene"}) {
        loadBook(fmt::format(R"(<scene id="one" type="{}">{}<layers><layer>
                                  <item type="emitter" id="stars" path="resource/particles/">stars</item>
                                </layer></layers></scene>)",
                             type, kOnePage));
        // `open` waits for the plain book scene by name, so it cannot be used for the editor's
        // type.
        book().gotoScene("one");
        waitForScene(kBookScenePrefix + type);
        // The emitter has a size of its own only in the editor, where it is 30 wide.
        EXPECT_EQ(findEvenHidden("stars")->size().width, type == "editorscene" ? 30 : 0);
    }
}

} // namespace
} // namespace daybook
