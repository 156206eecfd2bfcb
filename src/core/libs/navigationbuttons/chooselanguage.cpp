/*
 * Builds a popup with a button for each offered language. Tapping the language in use just closes
 * the overlay; tapping another stores it and, after a short wait, goes to the reload scene. The
 * chooser's own parameters travel along, since they name the scene where the change ends.
 */
#include "core/libs/navigationbuttons/chooselanguage.hpp"

#include "core/config.hpp"
#include "core/displayextensions/elasticbutton.hpp"
#include "core/libs/localize.hpp"
#include "core/libs/navigationbuttons/languagereload.hpp"
#include "core/scenenames.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"

namespace daybook {
namespace {

struct Language {
    std::string_view code;
    const char* ownName;
};
constexpr Language kLanguages[] = {
    {"en", "English"},      {"es", "Español"},  {"la", "Español (Latino)"},
    {"de", "Deutsch"},      {"fr", "Français"}, {"it", "Italiano"},
    {"pt", "Português"},    {"ru", "русский"},  {"ca", "Català"},
    {"uk", "English (GB)"}, {"tr", "Türk"},
};

/// The popup's picture has a balloon's string under each. Languages beyond these eight are not offered.
constexpr Vec2 kSlots[] = {{389, 68}, {612, 27},  {804, -52}, {180, -23},
                           {76, 132}, {273, 229}, {524, 248}, {751, 167}};
constexpr Color kNameColor = Color::hex(0xe0a207);

// A code that is not in the table is shown as it is, so a newly configured language still gets a
// readable button.
std::string ownNameOf(const std::string& code) {
    for (const Language& language : kLanguages)
        if (language.code == code)
            return language.ownName;
    return code;
}

} // namespace

void ChooseLanguage::create() {
    const Vec2 center = screen().center();
    // Both the dark backdrop and the picture swallow touches, so that taps beside the buttons do
    // not reach the screen beneath.
    view().addAt<Rect>(center, screen().content, kBlack.withAlpha(0.7))->swallowTouches();
    view().addAt<Image>(center, "resource/common/popupbg.png", Size{1184, 704})->swallowTouches();
    view().addAt<Text>(center + Vec2{30, -210}, app()._->t("Language"),
                       TextStyle{.font = "ComicRelief-Bold", .fontSize = 54});
    newElasticButton(view(), center + Vec2{520, -230}, "resource/common/closebutton.png", {100, 100},
                     [this] { after(100ms, [this] { scenes().hideOverlay(); }); });

    const auto buttons = view().addAt<AnchoredGroup>(center + Vec2{0, 40});
    const auto& codes = app().gConfig->pAvailableLanguages;
    // The order of the configured codes decides who gets which slot; three codes fill the first
    // three and leave the rest empty.
    for (std::size_t i = 0; i < std::min(codes.size(), std::size(kSlots)); ++i)
        addLanguageButton(*buttons, kSlots[i], codes[i]);
}

void ChooseLanguage::addLanguageButton(Group& parent, Vec2 at, const std::string& code) {
    const auto button = parent.addAt<Group>(at);
    button->name = "language_" + code;
    button->add<Image>("resource/common/genericbutton.png", Size{176, 150});
    button->add<Text>(ownNameOf(code),
                      TextStyle{.font = "ComicRelief", .fontSize = 28, .width = 170, .align = Align::Center},
                      kNameColor);
    // The code is copied into the handler, which runs long after this call has returned.
    button->onTap([this, &button = *button, code] {
        sounds().playFX("tap");
        button.setScale(1.1);
        changeLanguage(code);
        return true;
    });
}

void ChooseLanguage::changeLanguage(const std::string& code) {
    // The comparison has to come before the new code is forced, or every choice would look like
    // the current language.
    if (code == app().gConfig->getLanguage()) {
        scenes().hideOverlay();
        return;
    }
    app().gConfig->forceLanguage(code);
    // The app's timer, not the chooser's: a second tap closes the chooser, and the reload must still come.
    app().after(200ms, [&app = app(), target = params<LanguageParams>()] {
        // Works only with the app and a copy of the parameters, both taken at the tap, because the
        // chooser may be gone when the timer fires.
        app.gotoScene(kLanguageReloadScene, {.fade = LanguageReload::kFade, .params = target}, History::Skip);
    });
}

} // namespace daybook
