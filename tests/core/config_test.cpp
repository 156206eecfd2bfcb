/*
 * Launches the app over a sandbox folder and checks how its settings are chosen, written and read
 * back. Each launch reads the options file if it is usable and otherwise writes a new one from the
 * device's language. The tests therefore prepare the file and the device options first, launch,
 * and then compare the whole text of the file or ask gConfig.
 */
#include "bareapp.hpp"

namespace daybook {
namespace {

using Settings = BareApp;

constexpr const char* kFile = "documents/options.cfg";

// The exact text the app writes, down to the indentation and the lack of a final line break. Voice
// and text stay true in these tests.
std::string fileWith(const std::string& language, const std::string& music) {
    return "<?xml version=\"1.0\"?>\n<config>\n  <language>" + language + "</language>\n  <music>" + music +
           "</music>\n  <voice>true</voice>\n  <text>true</text>\n</config>";
}

TEST_F(Settings, TheFirstRunTakesTheDevicesLanguageIfItIsSpoken) {
    // A regional code such as pt-BR falls back to English, and Catalan to Spanish. The last row
    // shows that iOS goes by uiLanguage, here "it", and not by the locale "ru".
    const struct {
        Platform platform;
        const char* locale;
        const char* chosen;
    } cases[] = {{Platform::Desktop, "ca", "es"},
                 {Platform::Android, "ja", "en"},
                 {Platform::Android, "pt-BR", "en"},
                 {Platform::Android, "ru", "ru"},
                 {Platform::Ios, "ru", "it"}};
    for (const auto& [platform, locale, chosen] : cases) {
        // Without this the file from the previous row would win over the device.
        std::filesystem::remove(sandbox.root + "/" + kFile);
        options.device = {
            .platform = platform, .uiLanguage = "it", .localeLanguage = locale, .localeCountry = "GB"};
        launch();
        EXPECT_EQ(sandbox.get(kFile), fileWith(chosen, "true")) << locale;
    }
}

TEST_F(Settings, ChoicesAreSavedAtOnceAndWinOverTheDeviceInTheNextRun) {
    launch();
    app->gConfig->setMusicOn(false);
    app->gConfig->setLanguage("ru");
    app->gConfig->setTextLanguage("de");
    // The text language is not part of the file: "de" appears nowhere in it.
    EXPECT_EQ(sandbox.get(kFile), fileWith("ru", "false"));

    launch();
    EXPECT_EQ(app->gConfig->getLanguage(), "ru");
    EXPECT_FALSE(app->gConfig->getMusicOn());
    EXPECT_TRUE(app->gConfig->getVoiceOn());

    // Only the exact word counts, so " true" with a leading blank reads as false.
    sandbox.put(kFile, fileWith("ru", " true"));
    launch();
    EXPECT_FALSE(app->gConfig->getMusicOn());
}

TEST_F(Settings, AMalformedFileCountsAsAbsent) {
    // Cutting at 70 characters ends the text inside the music value, after "fals". The language
    // before it is intact, yet nothing is salvaged: one bad or missing part discards the whole
    // file.
    for (const std::string& text :
         {std::string(), fileWith("ru", "false").substr(0, 70), fileWith("", "false"),
          std::string("</config>"), std::string("<config><language>ru</language></config>")}) {
        sandbox.put(kFile, text);
        launch();
        EXPECT_EQ(sandbox.get(kFile), fileWith("en", "true")) << text;
    }
}

TEST_F(Settings, AFailedSaveIsReportedAndTheChoiceHolds) {
    launch();
    // The launch has just written options.cfg as a plain file, so it cannot serve as a folder and
    // the save must fail.
    app->gConfig->setFileName("options.cfg/not-a-folder");
    app->gConfig->setMusicOn(false);
    EXPECT_FALSE(app->gConfig->getMusicOn());
    EXPECT_THAT(engine->log().takeErrors(), testing::ElementsAre(testing::HasSubstr("not-a-folder")));
}

} // namespace
} // namespace daybook
