/*
 * Checks the lookup of translations in the string table and in XML nodes, and the replacement of
 * fonts by language. The table and the device's language are prepared before launch, since the app
 * takes them up as it starts. Later changes of language go through setLanguage and affect the
 * calls that follow.
 */
#include "core/bareapp.hpp"

#include "core/libs/localize.hpp"
#include "core/libs/xmltext.hpp"
#include "engine/display/text.hpp"
#include "engine/system/program.hpp"

namespace daybook {
namespace {

using Texts = BareApp;

TEST_F(Texts, TheTableFallsBackToTheDefaultLanguageAndThenToTheSource) {
    // "Idioma" appears twice and the second entry offers Russian, but the first one wins: asking
    // for "ru" gives the English text. The empty French translation counts as a translation and
    // comes back empty, without any fallback. Entries with no translations, or with nothing in
    // them, must not upset the reading.
    sandbox.put("data/resource/strings.lan", R"(<strings originallanguage="es">
        <string><original>Idioma</original><translations>
            <translation lang="de">Sprache</translation><translation lang="en">Language</translation>
            <translation lang="fr"></translation>
        </translations></string>
        <string><original>Idioma</original><translations><translation lang="ru">x</translation></translations></string>
        <string><original>Hola</original></string>
        <string/>
    </strings>)");
    options.device.localeLanguage = "de";
    launch();

    EXPECT_EQ(app->_->t("Idioma"), "Sprache");
    EXPECT_EQ(app->_->t("Idioma", "es"), "Idioma");
    EXPECT_EQ(app->_->t("Idioma", "ru"), "Language");
    EXPECT_EQ(app->_->t("Idioma", "fr"), "");
    EXPECT_EQ(app->_->t("Hola"), "Hola");
    EXPECT_EQ(app->_->t("Unknown"), "Unknown");
}

TEST_F(Texts, ANodeGivesTheAskedTheCurrentOrTheDefaultLanguage) {
    launch();
    app->_->setLanguage("de");
    // Builds one node per language, with its code and a "#" as text, so the result shows both
    // which node was chosen and what became of the "#".
    const auto pick = [&](std::vector<std::string> languages, std::optional<std::string> asked = {}) {
        std::string xml;
        for (const std::string& code : languages)
            xml += fmt::format("<translation lang='{0}'>{0}#</translation>", code);
        return app->_->getTranslationFromXML(ParseXmlText(xml), asked);
    };
    // The order is the asked language, then the current "de", then "en". If none of them is there,
    // the result is an empty string.
    EXPECT_EQ(pick({"en", "de", "fr"}, "fr"), "fr\n");
    EXPECT_EQ(pick({"en", "de"}, "fr"), "de\n");
    EXPECT_EQ(pick({"fr", "en"}), "en\n");
    EXPECT_EQ(pick({"fr", "it"}), "");
    // A single node is returned whatever its language, and its "#" is not turned into a line
    // break.
    EXPECT_EQ(pick({"fr"}), "fr#");
    // No nodes at all give no value, which differs from the empty string above.
    EXPECT_EQ(pick({}), std::nullopt);
    EXPECT_EQ(app->_->getLangFromXML(ParseXmlText("<t id='fr'>a</t><t id='en'>b</t>").children()), "b");
}

TEST_F(Texts, FontsAreSubstitutedForWordsOfTheRulesLanguage) {
    options.directories.resources.push_back(findResources());
    launch();
    // The rule is set while the language is still English, so it has no effect until the switch to
    // "ru".
    app->_->fontSubstitution({{"ru", "Round", "Plain"}});
    const auto fontOf = [&](const char* text, TextStyle style) {
        // Reads the style back from a finished text, because the font is replaced when the text is
        // made.
        const TextStyle used = engine->stage().add<Text>(text, style)->style();
        return fmt::format("{} {}", used.font, used.fontSize);
    };
    EXPECT_EQ(fontOf("word", {"Round", 50}), "Round 50");
    app->_->setLanguage("ru");
    // The size changes along with the font, from 50 to 40.
    EXPECT_EQ(fontOf("word", {"Round", 50}), "Plain 40");
    // Digits alone are not a word, so they keep the original font even in Russian.
    EXPECT_EQ(fontOf("12", {"Round", 50}), "Round 50");
    EXPECT_EQ(fontOf("word", {"Other", 50}), "Other 50");
    EXPECT_EQ(fontOf("word", {.font = "Round", .fontSize = 50, .forceOriginalFont = true}), "Round 50");
}

} // namespace
} // namespace daybook
