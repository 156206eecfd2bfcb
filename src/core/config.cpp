/*
 * init settles on a language from the device first and then lets the stored file override it, so
 * the detected one remains when the file is missing or its code is not available. read and save
 * have to agree on the four elements of kFileText. A failed read makes init write a fresh file.
 */
#include "core/config.hpp"

#include "core/libs/xmlparser.hpp"
#include "engine/engine.hpp"

#include <algorithm>

namespace daybook {
namespace {

// fmt writes a bool as "true" or "false", the spelling that read compares with.
constexpr const char* kFileText = R"(<?xml version="1.0"?>
<config>
  <language>{}</language>
  <music>{}</music>
  <voice>{}</voice>
  <text>{}</text>
</config>)";

std::string languageOf(const Device& device) {
    return device.platform == Platform::Ios ? device.uiLanguage : device.localeLanguage;
}

} // namespace

Config::Config(Engine& engine, const BuildSettings& build)
    : pPlatform(build.platform), pDebugMode(build.debugMode), pAnalyticsEnabled(build.analyticsEnabled),
      pAdsEnabled(build.adsEnabled), pCrossPromotionEnabled(build.crossPromotionEnabled), pEngine(engine),
      pLanguage(languageOf(engine.device())) {}

void Config::init() {
    pLanguage = detectLanguage();
    if (!read())
        save();
}

bool Config::isAvailable(std::string_view code) const {
    return std::find(pAvailableLanguages.begin(), pAvailableLanguages.end(), code) !=
           pAvailableLanguages.end();
}

std::string Config::detectLanguage() const {
    // Applies only while pAvailableLanguages contains "uk"; otherwise the language decides. From
    // there "ca" becomes "es", and a code that is not in the list, such as "ja", becomes "en".
    if (pEngine.device().localeCountry == "GB" && isAvailable("uk"))
        return "uk";
    std::string code = languageOf(pEngine.device());
    if (code == "ca")
        code = "es";
    return isAvailable(code) ? code : "en";
}

bool Config::read() {
    XmlNode stored;
    try {
        stored = loadFile(pEngine, {pFileName, Directory::Documents}).child("config");
    } catch (const Error& malformed) {
        pEngine.log().print("[CONFIG] - Starting afresh\t{}", malformed.what());
    }
    // A malformed file leaves the node empty and ends here too, before any setting has been
    // changed.
    if (!stored.child("language").value() || !stored.child("music") || !stored.child("voice") ||
        !stored.child("text"))
        return false;

    // A damaged code would leave a child who cannot read without a voice.
    if (const std::string code = stored.child("language").text(); isAvailable(code))
        pLanguage = code;
    pMusicOn = stored.child("music").text() == "true";
    pVoiceOn = stored.child("voice").text() == "true";
    pTextOn = stored.child("text").text() == "true";
    return true;
}

void Config::save() {
    saveFile(pEngine, fmt::format(kFileText, pLanguage, pMusicOn, pVoiceOn, pTextOn), pFileName);
}

void Config::forceLanguage(const std::string& code) {
    // Each of the three setters saves, so the file is written three times.
    setLanguage(code);
    setTextLanguage(code);
    setVoiceLanguage(code);
}

} // namespace daybook
