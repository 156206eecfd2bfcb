/*
 * Moves stickers between two parents, the strip's content and the group of the current page, and
 * keeps their state in step. build fills the strip from the saved progress, and gotoPage rebuilds
 * the page group from the same source. A press goes through grab and move, which either lifts the
 * sticker onto the page or hands the touch to the strip; drop then places it for good or lets it
 * fly back. Before a page group is discarded, and before the scene hides, lifted stickers are put
 * back into the strip.
 */
#include "scenes/album.hpp"

#include "core/commonresources.hpp"
#include "core/config.hpp"
#include "core/displayextensions/elasticbutton.hpp"
#include "core/libs/localize.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/usersmanagement/progressmanager.hpp"
#include "engine/display/shapes.hpp"
#include "engine/input/drag.hpp"
#include "engine/widgets/scrollview.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {
namespace {

constexpr Size kArrowSize{82, 49};
constexpr double kArrowFromBottom = 50;
constexpr double kLeftArrowFromCenter = -317;
constexpr double kRightArrowFromCenter = 533;

constexpr double kStripLeftFromCenter = -630;
constexpr double kStripWidth = 240;
constexpr double kStripTopMargin = 100;
constexpr double kStripBottomMargin = 50;
constexpr Vec2 kFirstSlot{kStripWidth / 2, 100};
constexpr Vec2 kSlotStep{0, 150};
constexpr Size kSlotSize{150, 140};

/// How far a finger moves before it is clear whether it scrolls the strip or lifts a sticker.
constexpr double kDecidingDistance = 7;
constexpr double kSnapDistance = 200;
constexpr Duration kSnapTime = 200ms;
constexpr Duration kFlyBackTime = 300ms;

void setImageMaxSize(Image& image) {
    // The factor 1 keeps small pictures from being enlarged: 300 by 140 becomes min(0.5, 1, 1) =
    // 0.5.
    image.setScale(std::min({kSlotSize.width / image.width, kSlotSize.height / image.height, 1.0}));
}

// Generous to lifting: only a path at least twice as high as it is wide scrolls.
bool isHorizontal(Vec2 path) {
    return path.x > path.y / 2;
}

} // namespace

// An album picture that remembers both of its homes, and the touch that is moving it. InStrip
// turns to Lifted in lift; from there it goes to Placed in place, or back to InStrip in putInSlot.
class Album::Sticker : public Image {
public:
    /// A sticker that is flying back still counts as lifted, and can be caught.
    enum class State { InStrip, Lifted, Placed };

    Sticker(Engine& engine, const AlbumPicture& picture, int page, Vec2 slot)
        : Image(engine, picture.file, picture.size), pId(picture.id), pPage(page), pFinal(picture.position),
          pOriginal(slot) {}

    const std::string pId;
    const int pPage;
    /// Its spot, on the page.
    const Vec2 pFinal;
    /// Its slot, in the strip.
    const Vec2 pOriginal;
    double pOriginalScale = 1;
    /// Where it was lifted, on the page.
    Vec2 pInit;
    State pState = State::InStrip;

    Vec2 pFingerOffset;
    /// The finger's way since it came down, summed without sign on each axis.
    Vec2 pDirection;
    Vec2 pLastPosition;
};

void Album::build() {
    app().gBackButton->show();
    sounds().stopVoiceOff();
    app()._->setLanguage(app().gConfig->getLanguage());
    pPages = readStickerFile(engine());
    view().addAt<Image>(screen().center(), kAlbumFolder + "background.png", kDesignCanvas);
    addArrow("leftarrow.png", kLeftArrowFromCenter, -1);
    addArrow("rightarrow.png", kRightArrowFromCenter, 1);
    addStrip();
}

void Album::didShow() {
    promptOnce("album", "stickers_album.mp3");
    // A stored number outside the pages shows no page; the first arrow press then opens page 1.
    gotoPage(app().gLastAlbumPage);
}

void Album::willHide() {
    putLiftedInSlots();
}

void Album::destroy() {
    sounds().stopVoiceOff();
}

void Album::addArrow(const std::string& image, double fromCenter, int step) {
    const Vec2 at{screen().center().x + fromCenter, screen().height() - kArrowFromBottom};
    pArrows.push_back(
        newElasticButton(view(), at, kAlbumFolder + image, kArrowSize, [this, step] { nextPage(step); }));
}

void Album::addStrip() {
    pStrip = view().addAt<ScrollView>(screen().center() + Vec2{kStripLeftFromCenter + kStripWidth / 2, 0},
                                      Size{kStripWidth, screen().height()});
    pStrip->topPadding = kStripTopMargin;
    pStrip->bottomPadding = kStripBottomMargin;
    for (int page = 1; page <= pageCount(); ++page)
        for (const AlbumPicture& picture : pPages[page - 1].stickers)
            if (app().gProgressManager->getStickerStatus(picture.id) == StickerStatus::ToPlace)
                engine().log().guard([&] { addToStrip(picture, page); });
    // Fixed, so that the strip does not slide when its last sticker is lifted.
    pStrip->scrollHeight = pStrip->content().localBounds().value_or(Bounds{}).yMax;
    // Comes after the paddings and the height, on which the range depends; it also moves the
    // content down by the top padding, which was still 0 when the view was built.
    pStrip->scrollTo(0);
}

void Album::addToStrip(const AlbumPicture& picture, int page) {
    // Counts the stickers that were really added, so a picture that fails leaves no gap. The third
    // one gets 100 + 2 * 150 = 400 as its y.
    const Vec2 slot = kFirstSlot + kSlotStep * double(pStickers.size());
    const auto sticker = pStrip->content().addAt<Sticker>(slot, picture, page, slot);
    setImageMaxSize(*sticker);
    sticker->pOriginalScale = sticker->scale.x;
    onTouchSticker(*sticker);
    pStickers.push_back(sticker);
}

void Album::gotoPage(int number) {
    if (number < 1 || number > pageCount())
        return;
    putLiftedInSlots();
    pPageGroup.discard();
    pPageGroup = view().addAt<Group>(screen().center());
    // The page spans the whole canvas, whatever its pictures cover.
    pPageGroup->add<Rect>(kDesignCanvas)->alpha = 0;
    const AlbumPage& page = pPages[number - 1];
    addToPage(page.base);
    for (const AlbumPicture& picture : page.stickers)
        if (app().gProgressManager->getStickerStatus(picture.id) == StickerStatus::Placed)
            addToPage(picture);
    // The new page group went on top of everything, the arrows included.
    for (const auto& arrow : pArrows)
        arrow->toFront();
    app().gLastAlbumPage = number;
}

// A damaged picture is left out, here and in the strip, so that it keeps no other sticker from its place.
void Album::addToPage(const AlbumPicture& picture) {
    engine().log().guard([&] { pPageGroup->addAt<Image>(picture.position, picture.file, picture.size); });
}

void Album::nextPage(int step) {
    const int target = pPageGroup ? app().gLastAlbumPage + step : 1;
    // With 5 pages, 5 + 1 = 6 leads to page 1 and 1 - 1 = 0 to page 5.
    gotoPage(target < 1 ? pageCount() : target > pageCount() ? 1 : target);
}

void Album::onTouchSticker(Sticker& sticker) {
    onHold(sticker, {.when = [&sticker] { return sticker.pState != Sticker::State::Placed; },
                     .onPress = [this, &sticker](const Touch& touch) { grab(sticker, touch); },
                     .onMove = [this, &sticker](const Touch& touch) { move(sticker, touch); },
                     .onRelease = [this, &sticker](const Touch&) { drop(sticker); }});
}

void Album::grab(Sticker& sticker, const Touch& touch) {
    sticker.toFront();
    // Stops a flight back to the strip together with its onComplete; the sticker is still Lifted,
    // so move lets it follow the finger at once.
    sticker.cancelTweens();
    sticker.pFingerOffset = touch.position - sticker.position;
    sticker.pDirection = {};
    sticker.pLastPosition = touch.position;
}

void Album::move(Sticker& sticker, const Touch& touch) {
    if (sticker.pState == Sticker::State::Lifted) {
        sticker.position = touch.position - sticker.pFingerOffset;
        return;
    }
    const Vec2 step = touch.position - sticker.pLastPosition;
    sticker.pDirection += Vec2{std::abs(step.x), std::abs(step.y)};
    sticker.pLastPosition = touch.position;
    // Ways of 3 across and 4 down have a length of 5 and decide nothing yet. At 5 and 6 the length
    // is 7.8, and 5 > 3 lifts the sticker; at 3 and 7 it is 7.6, and 3 < 3.5 scrolls.
    if (sticker.pDirection.length() < kDecidingDistance)
        return;
    if (isHorizontal(sticker.pDirection))
        lift(sticker, touch);
    else
        pStrip->takeOver(touch);
}

void Album::lift(Sticker& sticker, const Touch& touch) {
    // First of all, because pInit and the new finger offset must be measured on the page.
    pPageGroup->adopt(sticker);
    sticker.pState = Sticker::State::Lifted;
    sticker.setScale(1);
    sticker.pInit = sticker.position;
    sticker.pFingerOffset = touch.position - sticker.position;
}

void Album::drop(Sticker& sticker) {
    // Leaving the album cancels the touch, which is no drop.
    if (sticker.pState != Sticker::State::Lifted || scenes().isChanging())
        return;
    // Both must hold; the right spot on the wrong page sends the sticker back too.
    if (sticker.pPage == app().gLastAlbumPage && distance(sticker.position, sticker.pFinal) < kSnapDistance)
        place(sticker);
    else
        flyBack(sticker);
}

void Album::place(Sticker& sticker) {
    // State and progress are settled before the animation, so they do not depend on its end;
    // gotoPage later draws the sticker from the saved status.
    sticker.pState = Sticker::State::Placed;
    app().gProgressManager->placeSticker(sticker.pId);
    sticker.to({.position = sticker.pFinal, .scale = 1, .time = kSnapTime, .easing = easing::outQuad});
    burstStars(*pPageGroup, sticker.pFinal);
    audio().play(kGameOkSound);
}

void Album::flyBack(Sticker& sticker) {
    sticker.to({.position = sticker.pInit,
                .scale = sticker.pOriginalScale,
                .time = kFlyBackTime,
                .easing = easing::outQuad,
                .onComplete = [this, &sticker] { putInSlot(sticker); }});
}

void Album::putInSlot(Sticker& sticker) {
    // Also reached in mid-drag or mid-flight, when the page changes: focus and tweens must go, or
    // they would keep moving the sticker after its return.
    sticker.releaseFocus();
    sticker.cancelTweens();
    pStrip->content().insert(sticker);
    sticker.position = sticker.pOriginal;
    sticker.setScale(sticker.pOriginalScale);
    sticker.pState = Sticker::State::InStrip;
}

// A lifted sticker lies in the page's group, and would go with it.
void Album::putLiftedInSlots() {
    for (const auto& sticker : pStickers)
        if (sticker->pState == Sticker::State::Lifted)
            putInSlot(*sticker);
}

} // namespace daybook
