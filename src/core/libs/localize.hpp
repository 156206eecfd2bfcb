// The localizer: interface texts from the string table, and the right one among the `translation` children of
// a node in any data file.
#pragma once

#include "core/libs/xmlnode.hpp"
#include "engine/system/files.hpp"

#include <map>

namespace daybook {

class Config;
class Engine;

class Localizer {
public:
    struct FontRule {
        std::string language;
        std::string font;
        std::string replacement;
    };

    Localizer(Engine& engine, const Config& config);
    ~Localizer();

    /// Reads the string table. Without one, which is recorded as an error, every text stays as it is.
    void init();
    void setPath(Directory directory, std::string fileName) { pFile = {std::move(fileName), directory}; }
    void setLanguage(std::string code) { pCurrentLanguage = std::move(code); }
    void setDefaultLanguage(std::string code) { pDefaultLanguage = std::move(code); }

    /// In `language` or else the current one; failing that in the default language; failing that, `text`
    /// itself.
    std::string t(const std::string& text, const std::optional<std::string>& language = {}) const;

    /// Nothing for a node without translations, and a lone one as it stands. Of several, that of `language`,
    /// the current or the default language, with each "#" as a line break; or else the empty text.
    std::optional<std::string> getTranslationFromXML(const XmlNode& node,
                                                     const std::optional<std::string>& language = {}) const;

    /// The text of the node whose "id" is the current language, or else the default one; or the empty text.
    std::string getLangFromXML(const std::vector<XmlNode>& nodes) const;

    /// From now on a new text, unless it is a number or insists on its font, gets the replacement font of the
    /// rule for the current language, somewhat smaller.
    void fontSubstitution(std::vector<FontRule> rules);

    std::string pDefaultLanguage = "en";
    std::string pCurrentLanguage;

private:
    using Translations = std::map<std::string, std::string>;

    Engine& pEngine;
    File pFile{"resource/strings.lan"};
    std::map<std::string, Translations> pStrings;
};

} // namespace daybook
