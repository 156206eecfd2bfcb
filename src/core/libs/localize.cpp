/*
 * Finds interface texts by their original wording and picks translations out of XML nodes. `init`
 * fills the table that `t` reads, so the path and the default language must be set before it. The
 * current language is looked up at each call and may change later. Font substitution works through
 * a callback that this object leaves in the engine.
 */
#include "core/libs/localize.hpp"

#include "core/config.hpp"
#include "core/libs/xmlparser.hpp"
#include "engine/engine.hpp"

#include <algorithm>

namespace daybook {
namespace {

constexpr double kSubstituteFontScale = 0.8;

/// The text of the node whose attribute `key` holds the earliest of `languages`.
std::optional<std::string> firstText(const std::vector<XmlNode>& nodes, std::string_view key,
                                     std::initializer_list<std::string> languages) {
    // Languages are the outer loop, so their order beats that of the nodes: nodes "en", "fr" asked
    // for "fr", "en" give the "fr" text.
    for (const std::string& language : languages)
        for (const XmlNode& node : nodes)
            if (node.attribute(key) == language)
                return node.text();
    return std::nullopt;
}

} // namespace

Localizer::Localizer(Engine& engine, const Config& config)
    : pCurrentLanguage(config.getLanguage()), pEngine(engine) {}

Localizer::~Localizer() {
    // The callback set by `fontSubstitution` holds `this`, so it must not stay behind in the
    // engine.
    pEngine.adjustTextStyle = nullptr;
}

void Localizer::init() {
    XmlNode table;
    pEngine.log().guard([&] { table = loadElement(pEngine, pFile, "strings"); });

    const std::string sourceLanguage = table.attribute("originallanguage", pDefaultLanguage);
    for (const XmlNode& entry : table.children("string")) {
        const std::optional<std::string> source = entry.child("original").value();
        // The original is the key, so an entry without one is passed over, and of several with the
        // same original the first wins.
        if (!source || pStrings.contains(*source))
            continue;
        Translations& translations = pStrings[*source];
        // The original is filed first; a translation marked with the same language then replaces
        // it.
        translations[sourceLanguage] = *source;
        for (const XmlNode& translation : entry.child("translations").children("translation"))
            translations[translation.attribute("lang", "")] = translation.text();
    }
}

std::string Localizer::t(const std::string& text, const std::optional<std::string>& language) const {
    const auto entry = pStrings.find(text);
    if (entry == pStrings.end())
        return text;
    // Only a missing language moves the search on; an empty translation counts as found.
    for (const std::string& code : {language.value_or(pCurrentLanguage), pDefaultLanguage})
        if (entry->second.contains(code))
            return entry->second.at(code);
    return text;
}

std::optional<std::string>
Localizer::getTranslationFromXML(const XmlNode& node, const std::optional<std::string>& language) const {
    const std::vector<XmlNode> translations = node.children("translation");
    if (translations.empty())
        return std::nullopt;
    if (translations.size() == 1)
        return translations.front().text();

    const std::string asked = language.value_or(pCurrentLanguage);
    std::string text =
        firstText(translations, "lang", {asked, pCurrentLanguage, pDefaultLanguage}).value_or("");
    std::replace(text.begin(), text.end(), '#', '\n');
    return text;
}

std::string Localizer::getLangFromXML(const std::vector<XmlNode>& nodes) const {
    return firstText(nodes, "id", {pCurrentLanguage, pDefaultLanguage}).value_or("");
}

void Localizer::fontSubstitution(std::vector<FontRule> rules) {
    pEngine.adjustTextStyle = [this, rules = std::move(rules)](const std::string& text, TextStyle& style) {
        const auto rule = std::find_if(rules.begin(), rules.end(), [&](const FontRule& candidate) {
            return candidate.language == pCurrentLanguage && candidate.font == style.font;
        });
        // The rule is sought anew for each text, so a change of language takes effect without
        // installing the rules again. A size of 50 becomes 40.
        if (rule == rules.end() || style.forceOriginalFont || toNumber(text))
            return;
        style.font = rule->replacement;
        style.fontSize *= kSubstituteFontScale;
    };
}

} // namespace daybook
