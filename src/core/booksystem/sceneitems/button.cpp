#include "core/booksystem/sceneitems/button.hpp"

#include "core/app.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"
#include "core/coreinit.hpp"
#include "core/libs/localize.hpp"

namespace daybook {
namespace {

constexpr double kDefaultFontSize = 12;

} // namespace

void ButtonItem::build() {
    const auto size = sizeOf(pItemXML);
    pMainObj = pDisplayGroup->add<Group>();
    pMainObj->name = pId;
    if (size)
        pMainObj->add<TouchArea>(*size);
    if (const XmlNode image = pItemXML.child("btnimage")) {
        pImage = pMainObj->add<Image>(file(fileNameOf(image)), size);
        if (const XmlNode over = pItemXML.child("btnimageover"))
            pImageOver = pMainObj->add<Image>(file(fileNameOf(over)), size);
    }
    buildLabel(pItemXML.child("btnlabel"));
    showPressed(false);
    pDisplayGroup->onTouch([this](const Touch& touch) { onTouch(touch); });
}

void ButtonItem::buildLabel(const XmlNode& labelXML) {
    pColor = hex2rgb(labelXML.attribute("color", "#ffffff"));
    pColorOver = hex2rgb(labelXML.attribute("colorover", "#ffffff"));
    pLabel = pMainObj->add<Text>(app()._->getTranslationFromXML(labelXML).value_or(""),
                                 TextStyle{.font = labelXML.attribute("font", ""),
                                           .fontSize = labelXML.number("fontsize", kDefaultFontSize),
                                           .width = pItemXML.number("width"),
                                           .align = alignOf(labelXML)});
}

void ButtonItem::onTouch(const Touch& touch) {
    if (touch.began() && pEnabled)
        pDisplayGroup->takeFocus(touch);
    showPressed(pDisplayGroup->hasFocus(touch) && !touch.isOver() &&
                pMainObj->contentBounds().contains(touch.position));
}

void ButtonItem::showPressed(bool pressed) {
    pLabel->color = pressed ? pColorOver : pColor;
    if (pImageOver) {
        pImageOver->visible = pressed;
        pImage->visible = !pressed;
    }
}

void ButtonItem::setEnabled(bool enabled) {
    pEnabled = enabled;
    if (!enabled) {
        pDisplayGroup->releaseFocus();
        showPressed(false);
    }
}

} // namespace daybook
