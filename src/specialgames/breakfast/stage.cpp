/*
 * Lays out the scenery of a breakfast stage and the button that leads on from it. addPlayButton
 * has to run before showPlayButton, which works on the button that the first has made and kept in
 * pPlayButton.
 */
#include "specialgames/breakfast/stage.hpp"

#include "core/commonresources.hpp"
#include "core/displayextensions/squash.hpp"
#include "core/look.hpp"

namespace daybook::breakfast {
namespace {

constexpr Duration kGrowDelay = 1500ms;
constexpr Duration kGrowTime = 1000ms;

} // namespace

void Stage::addBackground() {
    view().addAt<Image>(screen().center(), kFolder.image("background.jpg"), kDesignCanvas);
}

Vec2 Stage::addShelf() {
    const Vec2 leftEdge{20 + app().gWideScreenCorrection, screen().center().y - 55};
    view().addAt<Image>(leftEdge, kFolder.image("menubackground.png"), kShelfSize)->anchor.x = 0;
    return leftEdge;
}

Ref<Image> Stage::addStrip(const std::string& file, double height) {
    // Half the difference in height brings the bottom edges together: on a canvas 1000 high, a
    // strip of 278 moves down by 361, and 361 + 139 is 500.
    const Vec2 center = screen().center() + Vec2{0, (kDesignCanvas.height - height) / 2};
    return view().addAt<Image>(center, kFolder.image(file), Size{kDesignCanvas.width, height});
}

// The press handler keeps the pointer itself, so `nextScene` must outlive the button, as a string
// literal does.
void Stage::addPlayButton(double y, const char* nextScene) {
    pPlayButton = view().addAt<Image>({fromRight(130), y}, kPlayButtonFile, kRewardSize);
    pPlayButton->setScale(kVanished);
    pPlayButton->visible = false;
    squashOnPress(*pPlayButton, {.onRelease = [this, nextScene] { onTouchPlayButton(nextScene); }});
}

void Stage::showPlayButton() {
    praise();
    after(kGrowDelay, [this] {
        springUp(*pPlayButton, kGrowTime, kGameCompletedSound);
        pPlayButton->toFront();
        characterToFront();
    });
}

void Stage::onTouchPlayButton(const char* nextScene) {
    sounds().stopVoiceOff();
    gotoStage(nextScene, {}, History::Skip);
}

} // namespace daybook::breakfast
