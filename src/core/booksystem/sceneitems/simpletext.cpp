/*
 * Builds a text from its element, along with up to two companions: a shadow behind it and an
 * outline around it. All of them share pOptions, so they wrap alike, and the companions copy their
 * words from the main text, which therefore has to be made or changed before the outline.
 */
#include "core/booksystem/sceneitems/simpletext.hpp"

#include "core/app.hpp"
#include "core/coreinit.hpp"
#include "core/displayextensions/advancedtext.hpp"
#include "core/libs/localize.hpp"

namespace daybook {
namespace {

constexpr double kDefaultFontSize = 14;
constexpr double kDefaultWidth = 500;
constexpr double kDefaultShadowDistance = 5;
constexpr double kDefaultShadowAngle = 45;
constexpr double kShadowAlpha = 0.3;

} // namespace

void SimpleText::build() {
    pOptions = {.font = pItemXML.attribute("font", ""),
                .fontSize = pItemXML.number("fontsize", kDefaultFontSize),
                .width = pItemXML.number("width", kDefaultWidth),
                .align = alignOf(pItemXML)};
    pMultiLineText =
        pDisplayGroup->add<Text>(app()._->getTranslationFromXML(pItemXML).value_or("0"), pOptions);
    if (const auto color = pItemXML.attribute("color"))
        pMultiLineText->color = hex2rgb(*color).withAlpha(1);
    // Without the attribute there is no shadow.
    if (pItemXML.number("shadow") == 1)
        createShadow();
    createStroke();
}

void SimpleText::createShadow() {
    // The distance is turned by the angle: the defaults of 5 and 45 degrees shift the shadow by
    // about 3.5 along each axis.
    const Vec2 offset = Vec2{pItemXML.number("shadowdistance", kDefaultShadowDistance), 0}.rotated(
        pItemXML.number("shadowangle", kDefaultShadowAngle));
    pMultiLineTextShadow = pDisplayGroup->addAt<Text>(offset, getText(), pOptions, kBlack);
    pMultiLineTextShadow->alpha = kShadowAlpha;
    pMultiLineTextShadow->toBack();
}

void SimpleText::createStroke() {
    const double width = pItemXML.number("stroke", 0);
    if (width == 0)
        return;
    const Color color = hex2rgb(pItemXML.attribute("strokecolor", "#000000"));
    pBorderGroup.discard();
    pBorderGroup = newTextOutline(*pDisplayGroup, getText(), pOptions, {color, width}, kOutlineRound);
    // The outline was added last and would otherwise cover the text.
    pMultiLineText->toFront();
}

void SimpleText::changeText(std::string text) {
    if (pMultiLineTextShadow)
        pMultiLineTextShadow->setText(text);
    pMultiLineText->setText(std::move(text));
    // The outline is made from the words themselves, so it has to be made anew, and after the main
    // text has changed.
    createStroke();
}

void SimpleText::setTextColor(Color color) {
    pMultiLineText->color = color.withAlpha(1);
    // The shadow stays faint, as its alpha sits on the object and not in the colour. The outline
    // keeps its own colour.
    if (pMultiLineTextShadow)
        pMultiLineTextShadow->color = pMultiLineText->color;
}

void SimpleText::rebuild() {
    pMultiLineText.discard();
    pMultiLineTextShadow.discard();
    pBorderGroup.discard();
    renewDisplayGroup();
    // Reads only the element, so words from changeText and a colour from setTextColor are lost.
    build();
}

Align alignOf(const XmlNode& xml) {
    const auto name = xml.attribute("align");
    return name == "left" ? Align::Left : name == "right" ? Align::Right : Align::Center;
}

} // namespace daybook
