#include "specialgames/breakfast/stage.hpp"

#include "core/displayextensions/squash.hpp"

namespace daybook::breakfast {
namespace {

constexpr Size kPlayButtonSize{200, 200};
constexpr double kVanished = 0.0001;
constexpr Duration kGrowDelay = 1500ms;
constexpr Duration kGrowTime = 1000ms;

} // namespace

std::string imageFile(std::string_view name) {
    return fmt::format("{}{}.png", kImages, name);
}

std::string soundFile(std::string_view name) {
    return fmt::format("{}sound/{}.mp3", kFolder, name);
}

void Stage::addBackground() {
    view().addAt<Image>(screen().center(), fmt::format("{}background.jpg", kImages), kDesignCanvas);
}

Vec2 Stage::addShelf() {
    const Vec2 leftEdge{20 + app().gWideScreenCorrection, screen().center().y - 55};
    view().addAt<Image>(leftEdge, imageFile("menubackground"), kShelfSize)->anchor.x = 0;
    return leftEdge;
}

Ref<Image> Stage::addStrip(std::string_view name, double height) {
    const Vec2 center = screen().center() + Vec2{0, (kDesignCanvas.height - height) / 2};
    return view().addAt<Image>(center, imageFile(name), Size{kDesignCanvas.width, height});
}

void Stage::addPlayButton(double y, const char* nextScene) {
    pPlayButton =
        view().addAt<Image>({fromRight(130), y}, "resource/common/playbutton_big.png", kPlayButtonSize);
    pPlayButton->setScale(kVanished);
    pPlayButton->visible = false;
    const auto goOn = [this, nextScene] {
        sounds().stopVoiceOff();
        app().gotoScene(nextScene, {.fade = kScreenFade}, History::Skip);
    };
    squashOnPress(*pPlayButton, {.onRelease = goOn});
}

void Stage::growPlayButton() {
    praise();
    const auto appear = [this] {
        pPlayButton->visible = true;
        celebrate(view(), pPlayButton->position, kGameCompletedSound);
        pPlayButton->toFront();
        characterToFront();
    };
    pPlayButton->to({.scale = 1,
                     .time = kGrowTime,
                     .delay = kGrowDelay,
                     .easing = easing::outElastic,
                     .onStart = appear});
}

} // namespace daybook::breakfast
