// The settings: the build's fixed choices, and the user's, which are kept in "options.cfg" and written
// whenever one of them changes.
#pragma once

#include "core/buildsettings.hpp"

#include <optional>
#include <vector>

namespace daybook {

class Engine;

class Config {
public:
    Config(Engine& engine, const BuildSettings& build);

    /// Takes the stored choices. Without any, it chooses the language from the device's and writes the file.
    void init();
    void save();
    void setFileName(std::string name) { pFileName = std::move(name); }

    const std::vector<std::string>& getAvailableLanguages() const { return pAvailableLanguages; }
    const std::string& getLanguage() const { return pLanguage; }
    const std::optional<std::string>& getTextLanguage() const { return pTextLanguage; }
    const std::optional<std::string>& getVoiceLanguage() const { return pVoiceLanguage; }
    bool getMusicOn() const { return pMusicOn; }
    bool getVoiceOn() const { return pVoiceOn; }
    bool getTextOn() const { return pTextOn; }

    void setLanguage(const std::string& code) { change(pLanguage, code); }
    void setTextLanguage(const std::string& code) { change(pTextLanguage, code); }
    void setVoiceLanguage(const std::string& code) { change(pVoiceLanguage, code); }
    /// Sets all three languages.
    void forceLanguage(const std::string& code);
    void setMusicOn(bool on) { change(pMusicOn, on); }
    void setVoiceOn(bool on) { change(pVoiceOn, on); }
    void setTextOn(bool on) { change(pTextOn, on); }

    Distribution pPlatform;
    bool pDebugMode;
    bool pAnalyticsEnabled;
    bool pAdsEnabled;
    bool pCrossPromotionEnabled;
    /// Makes the hardware back key leave the app from anywhere.
    bool pBackButtonExits = false;
    std::vector<std::string> pAvailableLanguages{"en", "es", "la", "de", "fr", "it", "pt", "ru"};

private:
    template <class Field, class Value>
    void change(Field& field, const Value& value) {
        field = value;
        save();
    }

    bool isAvailable(std::string_view code) const;
    std::string detectLanguage() const;
    bool read();

    Engine& pEngine;
    std::string pFileName = "options.cfg";
    std::string pLanguage;
    std::optional<std::string> pTextLanguage;
    std::optional<std::string> pVoiceLanguage;
    bool pMusicOn = true;
    bool pVoiceOn = true;
    bool pTextOn = true;
};

} // namespace daybook
