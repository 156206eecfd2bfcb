/*
 * Builds the main button and a column of options that slide out from its place and back. Presses
 * of the main button and the timer both go through `toggleOptions`, which flips the one folded
 * state that slides, visibility and timer depend on. Using an option restarts the timer with a
 * shorter wait and then runs the entry's callback or its built-in action. The music setting lives
 * in the config, and the pictures are set from there.
 */
#include "core/libs/navigationbuttons/optionsmenu.hpp"

#include "core/app.hpp"
#include "core/config.hpp"
#include "core/displayextensions/squash.hpp"
#include "core/libs/localize.hpp"
#include "core/scenenames.hpp"
#include "core/soundmanager.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"
#include "engine/engine.hpp"
#include "engine/system/links.hpp"
#include "engine/widgets/alert.hpp"

#include <cctype>

namespace daybook {
namespace {

constexpr double kCornerMargin = 70;
constexpr Size kMainButtonSize{120, 120};
constexpr Size kOptionSize{108, 108};
constexpr Duration kSlideTime = 300ms;
constexpr Duration kFoldWhenUnused = 5s;
constexpr Duration kFoldAfterUse = 1s;

// Going down, the first two options rest at 75 + 54 = 129 and 195 + 54 = 249. Going up, they rest
// at -21 and -141, as half the height is added either way.
double unfoldedY(std::size_t index, OptionsMenu::Direction direction) {
    const double distance = 75 + 120.0 * static_cast<double>(index);
    return (direction == OptionsMenu::Direction::Down ? distance : -distance) + kOptionSize.height / 2;
}

std::string inCapitals(std::string code) {
    // The cast to unsigned char is needed because `std::toupper` is undefined for negative values.
    for (char& letter : code)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return code;
}

} // namespace

OptionsMenu::OptionsMenu(Engine& engine, App& app, const Options& options)
    : Group(engine), pApp(app), pCallback(options.callback) {
    position = {engine.screen().width() - app.gWideScreenCorrection - kCornerMargin, kCornerMargin};
    for (const Entry& entry : options.entries) {
        // The place comes from the number of buttons kept so far, so a skipped entry leaves no
        // gap: if the second of three is skipped, the third gets index 1.
        if (isOffered(entry))
            pButtons.push_back({addOptionButton(entry), unfoldedY(pButtons.size(), options.direction)});
        else
            engine.log().print("Skipping Options Button\t{}", entry.file);
    }
    pMainButton = add<Image>("resource/common/optionsbutton.png", kMainButtonSize);
    onUse(*pMainButton, [this] { toggleOptions(); });
}

bool OptionsMenu::isOffered(const Entry& entry) const {
    // Builds for the Oem distribution do not get these two buttons.
    const bool needsStore = entry.file == "ratebutton" || entry.file == "sharebutton";
    return !needsStore || pApp.gConfig->pPlatform != Distribution::Oem;
}

Ref<Group> OptionsMenu::addOptionButton(const Entry& entry) {
    const auto button = add<Group>();
    button->name = entry.file;
    // Matches the folded state in which the menu starts; `toggleOptions` makes it visible.
    button->visible = false;
    const auto image = button->add<Image>("resource/common/" + entry.file + ".png", kOptionSize);
    if (entry.file == "musicon") {
        // The two pictures lie on the same spot and one shows at a time. Both must be set before
        // `showMusicSetting`, which relies on the second whenever the first exists.
        pMusicOn = image;
        pMusicOff = button->add<Image>("resource/common/musicoff.png", kOptionSize);
        showMusicSetting();
    } else if (entry.file == "languagebutton") {
        pLanguageButtonLabel = button->add<Text>(inCapitals(pApp.gConfig->getLanguage()),
                                                 TextStyle{.font = "ComicRelief", .fontSize = 28});
    }

    // The entry is copied, as the options passed to the constructor need not outlive it. Folding
    // is scheduled before the action runs, whichever action that is.
    onUse(*button, [this, entry] {
        foldAfter(kFoldAfterUse);
        if (entry.callback)
            entry.callback();
        else
            runBuiltInAction(entry.file);
    });
    return button;
}

void OptionsMenu::onUse(DisplayObject& button, Callback action) {
    const auto onRelease = [this, action = std::move(action)] {
        pApp.gSoundManager->playFX("tap");
        action();
    };
    // A button that is pressed while it slides goes on sliding.
    squashOnPress(button, {.onRelease = onRelease, .stopsTweens = false});
    button.swallowTouches();
}

// Other names do nothing here, so such an entry needs a callback of its own.
void OptionsMenu::runBuiltInAction(const std::string& file) {
    if (file == "musicon")
        toggleMusic();
    else if (file == "languagebutton")
        pApp.scenes().showOverlay(kChooseLanguageOverlay, {.fade = kScreenFade});
    else if (file == "ratebutton")
        rateIt();
}

void OptionsMenu::toggleOptions() {
    // Flipped first, because the targets of the slides, the timer and the callback below all go by
    // the new state.
    pIsFolded = !pIsFolded;
    for (Option& option : pButtons) {
        // Needed in both directions, so that the slide can be seen. At its end the button is
        // hidden if the menu is folded at that moment, not as it was when the slide began.
        option.button->visible = true;
        option.slide.replace(option.button->to(
            {.y = pIsFolded ? 0 : option.unfoldedY,
             .time = kSlideTime,
             .easing = easing::outQuad,
             .onComplete = [this, &button = *option.button] { button.visible = !pIsFolded; }}));
    }
    foldAfter(kFoldWhenUnused);
    if (pCallback)
        pCallback(pIsFolded);
}

void OptionsMenu::foldAfter(Duration delay) {
    // Cancelling first keeps a single wait pending: an option used 2 s after unfolding folds the
    // menu at 3 s instead of 5 s. When folded, no new timer may start, since `toggleOptions` would
    // then unfold the menu by itself.
    pTimer.cancel();
    if (!pIsFolded)
        pTimer = after(delay, [this] { toggleOptions(); });
}

void OptionsMenu::toggleMusic() {
    const bool on = !pApp.gConfig->getMusicOn();
    // Stored before the pictures are refreshed, because `showMusicSetting` reads the setting back
    // from the config.
    pApp.gConfig->setMusicOn(on);
    showMusicSetting();
    if (on)
        pApp.gSoundManager->resumeMusic();
    else
        pApp.gSoundManager->pauseMusic();
}

void OptionsMenu::showMusicSetting() {
    // A menu without the "musicon" entry has no pictures, yet `toggleMusic` can still be called on
    // it.
    if (!pMusicOn)
        return;
    pMusicOn->visible = pApp.gConfig->getMusicOn();
    pMusicOff->visible = !pMusicOn->visible;
}

void OptionsMenu::rateIt() {
    Localizer& _ = *pApp._;
    // Brings the shared localizer in line with the config before the question's texts are looked
    // up; the language stays set afterwards.
    _.setLanguage(pApp.gConfig->getLanguage());
    const AlertText question{.title = _.t("Spread the Word"),
                             .message = _.t("If you liked this app, please rate it in the App Store"),
                             .buttons = {_.t("Rate it now"), _.t("Maybe later")}};
    showAlert(*this, question, [this](std::size_t button) {
        // Index 0 is "Rate it now", the first of the buttons above; any other answer does nothing.
        if (button == 0)
            openStorePage();
    });
}

void OptionsMenu::openStorePage() {
    Links& links = engine().links();
    const Distribution platform = pApp.gConfig->pPlatform;
    // Amazon is tested first, because the next case takes everything that is not Apple. Only Apple
    // needs a separate store id, and without one no page is opened.
    if (platform == Distribution::Amazon)
        links.open("amzn://apps/android?p=" + pApp.gAppBundleId);
    else if (platform != Distribution::Apple)
        links.open("market://details?id=" + pApp.gAppBundleId);
    else if (const auto& id = pApp.kept<StoreIds>().gIOSAppId)
        links.open("itms-apps://apps.apple.com/app/id" + *id);
}

} // namespace daybook
