#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "support/play/words.hpp"

#include <set>

namespace daybook::language {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WordsTest : public BookGameTest {
protected:
    WordsTest() : BookGameTest("day") {}

    static XmlNode element(const std::string& xml) { return ParseXmlText(xml, "test.xml").children().at(0); }

    /// Every entry becomes the lion, at a fixed height, and Spanish is taught to all who do not speak it.
    static void teachLion(XmlNode game) {
        const std::string lion = R"(<item image="words/lion.png" y="500" audiofile="word_lion.mp3"><text>
            <translation lang="es">león</translation><translation lang="ru">ЛЕВ</translation></text></item>)";
        game.removeChild(game.child("objects"));
        game.addChild(element(R"(<objects elasticbuttons="0">)" + lion + lion + lion + "</objects>"));
        game.addChild(element(R"(<languages primary="es" secondary="ru"/>)"));
    }

    std::string rightPicture() { return wordPictures(*this, true).at(0)->name; }
};

TEST_F(WordsTest, IsWonAfterAWrongPictureAndReplayed) {
    enterGame("day", "words");
    EXPECT_TRUE(heard("speech/en/words.mp3"));
    beginWords(*this);
    recordEvents();
    ASSERT_EQ(wordPictures(*this, false).size(), 2U);
    tap(wordPictures(*this, false)[0]);
    tap(rightPicture());
    EXPECT_THAT(events, ElementsAre("gameKO"));

    playWords(*this);
    EXPECT_TRUE(isCompleted("day", "words"));
    pressReplay();
    playWords(*this);
}

TEST_F(WordsTest, EveryWordGetsItsTurnWrittenAndSpokenInTheUsersLanguage) {
    options.locale = "de_DE";
    constexpr std::size_t kWords = 19;
    enterChanged("words", [](XmlNode game) { game.setProperty("iterations", "99"); });
    beginWords(*this);
    std::set<std::string> asked;
    for (std::size_t round = 0; round < kWords; ++round) {
        const std::string picture = rightPicture();
        asked.insert(picture);
        if (picture.ends_with("/cheese.png")) {
            EXPECT_TRUE(showsText("KÄSE"));
            EXPECT_TRUE(heard("books/day/speech/de/word_cheese.mp3"));
        }
        takeSounds();
        tap(picture);
        wait(2600ms);
    }
    EXPECT_EQ(asked.size(), kWords);
}

TEST_F(WordsTest, AllFitOnOneLineOfTheBlackboardInEveryLanguage) {
    XmlNode objects;
    enterChanged("words", [&](XmlNode game) { objects = game.child("objects"); });
    const auto word = find("text").as<Group>()->children().back().as<Text>();
    word->setText("A");
    const double lineHeight = word->size().height;
    ASSERT_GE(objects.numChildren(), 12);
    for (const XmlNode& entry : objects.children()) {
        EXPECT_EQ(entry.child("text").numChildren(), 8) << entry.requireAttribute("image");
        for (const XmlNode& translation : entry.child("text").children()) {
            word->setText(translation.text());
            EXPECT_EQ(word->size().height, lineHeight) << translation.text();
        }
    }
}

TEST_F(WordsTest, TheWordAndTheSpeakerSayItAgainUnlessAnAnswerIsBeingJudged) {
    enterGame("day", "words");
    beginWords(*this);
    const std::string picture = rightPicture();
    for (const char* button : {"text", "speak.png"}) {
        takeSounds();
        tap(button);
        EXPECT_EQ(rightPicture(), picture) << button;
    }
    tap(picture);
    takeSounds();
    tap("text");
    tap("speak.png");
    EXPECT_THAT(takeSounds(), IsEmpty());
    expectSilenceAfterLeaving();
}

TEST_F(WordsTest, TeachThePrimaryLanguageWithOnlyPlainLettersMadeCapitals) {
    enterChanged("words", teachLion);
    beginWords(*this);
    EXPECT_TRUE(showsText("LEóN"));
    EXPECT_TRUE(heard("speech/es/word_lion.mp3"));

    std::set<double> columns;
    for (const auto& lion : findAll("lion.png")) {
        EXPECT_EQ(lion->position.y, 500);
        columns.insert(lion->position.x);
    }
    EXPECT_THAT(columns, ElementsAre(450, 730, 1010));
    down("lion.png");
    EXPECT_EQ(find("lion.png")->scale, Vec2(1, 1));
}

TEST_F(WordsTest, TeachTheSecondaryLanguageToThoseWhoSpeakThePrimary) {
    options.locale = "es_ES";
    enterChanged("words", teachLion);
    beginWords(*this);
    snap("cyrillic");
    EXPECT_TRUE(showsText("ЛЕВ"));
    EXPECT_TRUE(heard("speech/ru/word_lion.mp3"));
}

TEST_F(WordsTest, ReportBadData) {
    const auto withTwoEntries = [](XmlNode game) {
        int kept = 0;
        keepOnly(game.child("objects"), [&kept](const XmlNode&) { return ++kept <= 2; });
    };
    expectEachReported("words", {{"textstyle", without("textstyle")},
                                 {"itempositions", without("itempositions")},
                                 {"at least 3 <item>", withTwoEntries}});
}

} // namespace
} // namespace daybook::language
