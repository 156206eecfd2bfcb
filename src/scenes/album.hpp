// The sticker album. Stickers that were won wait in a strip on the left; the child drags each to its spot on
// its own page, where it stays for good.
#pragma once

#include "scenes/menuscreen.hpp"
#include "scenes/stickerfile.hpp"

namespace daybook {

class ScrollView;

class Album : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    /// Pages count from 1; any other number is ignored.
    void gotoPage(int number);
    /// Goes round from the last page to the first, and the other way.
    void nextPage(int step);

private:
    class Sticker;

    void build() override;
    void didShow() override;
    void willHide() override;
    void destroy() override;

    void addArrow(const std::string& image, double fromCenter, int step);
    void addStrip();
    void addToPage(const AlbumPicture& picture);
    void addToStrip(const AlbumPicture& picture, int page);
    int pageCount() const { return int(pPages.size()); }

    void onTouchSticker(Sticker& sticker);
    void grab(Sticker& sticker, const Touch& touch);
    void move(Sticker& sticker, const Touch& touch);
    void lift(Sticker& sticker, const Touch& touch);
    void drop(Sticker& sticker);
    void place(Sticker& sticker);
    void flyBack(Sticker& sticker);
    void putInSlot(Sticker& sticker);
    void putLiftedInSlots();

    std::vector<AlbumPage> pPages;
    Ref<Group> pPageGroup;
    Ref<ScrollView> pStrip;
    std::vector<Ref<Sticker>> pStickers;
    std::vector<Ref<DisplayObject>> pArrows;
};

} // namespace daybook
