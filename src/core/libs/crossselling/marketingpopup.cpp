/*
 * Darkens the screen, builds a panel from a layout file and sets a banner into it. Check `isWhole`
 * before adding one, as framing needs the layout's background.
 */
#include "core/libs/crossselling/marketingpopup.hpp"

#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

namespace daybook {

MarketingPopup::MarketingPopup(Engine& engine, App& app, Callback onClose) : Group(engine), pLayer(app) {
    addAt<Rect>(engine.screen().center(), engine.screen().content, kBlack.withAlpha(0.8))->swallowTouches();
    pLayer.buildFromFile(*this, "resource/marketingpopups/marketingpopup.xml", "resource/marketingpopups/",
                         "moreappspopup");
    // The background is looked up only to find out whether it is there.
    pIsWhole = !pLayer.pItems.empty() && engine.log().guard([&] {
        pLayer.item("background");
        pLayer.item<ElasticButtonItem>("closebutton")->setCallback(std::move(onClose));
    });
}

void MarketingPopup::frame(DisplayObject& content) const {
    // From the back, this gives the background, the content, then the rest of the panel, such as
    // the close button.
    panel().insert(content, 0);
    pLayer.group("background")->toBack();
}

Ref<DisplayObject> MarketingPopup::addBanner(const std::string& fileName) const {
    auto banner = panel().addAt<Image>({660, 480}, File{fileName, Directory::Temporary}, Size{952, 598});
    banner->setMask("resource/marketingpopups/mask.png");
    frame(*banner);
    return banner;
}

} // namespace daybook
