/*
 * Gathers the look of a push button from the item's element and its children, and hands it to the
 * widget in one piece. Later changes go straight to that widget.
 */
#include "core/booksystem/sceneitems/button.hpp"

#include "core/app.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"
#include "core/coreinit.hpp"
#include "core/libs/localize.hpp"

namespace daybook {
namespace {

constexpr double kDefaultFontSize = 12;

} // namespace

// Without "btnlabel" the button gets an empty text and the default style. A missing width or
// height throws.
void ButtonItem::build() {
    const XmlNode label = pItemXML.child("btnlabel");
    // Read before the look is built: see `TapFlyingOperation::readFlyerLook`.
    const Color labelColor = hex2rgb(label.attribute("color", "#ffffff"));
    // Falls back to white, not to "color": a black label without "colorover" has white as its
    // pressed colour.
    const Color pressedLabelColor = hex2rgb(label.attribute("colorover", "#ffffff"));
    pMainObj = pDisplayGroup->add<Button>(
        ButtonLook{.size = {pItemXML.requireNumber("width"), pItemXML.requireNumber("height")},
                   .image = imageFile("btnimage"),
                   .pressedImage = imageFile("btnimageover"),
                   .label = app()._->getTranslationFromXML(label).value_or(""),
                   .labelStyle = {.font = label.attribute("font", ""),
                                  .fontSize = label.number("fontsize", kDefaultFontSize),
                                  .align = alignOf(label)},
                   .labelColor = labelColor,
                   .pressedLabelColor = pressedLabelColor});
    pMainObj->name = pId;
}

std::optional<File> ButtonItem::imageFile(std::string_view child) const {
    const XmlNode xml = pItemXML.child(child);
    // A missing child means no image, rather than a path that consists of the folder alone.
    return xml ? std::optional<File>({pGivenResourcePath + fileNameOf(xml), pBasePath}) : std::nullopt;
}

void ButtonItem::setEnabled(bool enabled) {
    // Kept beside the widget's own state, so both must change together here.
    pEnabled = enabled;
    pMainObj->setEnabled(enabled);
}

} // namespace daybook
