/*
 * Lets a user page through the food file and set each food's limits and switches. Every slider and
 * toggle is paired with the attribute it edits, and getValues and saveXML walk those pairs in
 * opposite directions. Paging saves the current food, moves the index and then loads the next one
 * into the controls and the preview.
 */
#include "specialgames/deredadovevi/foodeditor.hpp"

#include "core/commonresources.hpp"
#include "core/displayextensions/elasticbutton.hpp"
#include "core/displayextensions/slider.hpp"
#include "core/displayextensions/togglebutton.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/libs/xmlparser.hpp"
#include "core/look.hpp"
#include "specialgames/deredadovevi/names.hpp"
#include "specialgames/deredadovevi/objecthelper.hpp"

namespace daybook::kitchen {
namespace {

constexpr double kFontSize = 20;
constexpr double kLeftColumn = 430;
constexpr double kRightColumn = 960;

} // namespace

void FoodEditor::create() {
    pTree = loadFoodFile(engine());
    pItems = pTree.children("item");
    // Paging divides by the number of items, so an empty list must not get past here.
    if (pItems.empty())
        throw Error("There is no food in {}", pTree.describe());

    addSlider("Minimum Cooking Time", "mincookingtime", {kLeftColumn, 330});
    addSlider("Maximum Cooking Time", "maxcookingtime", {kLeftColumn, 440});
    addSlider("Max Pepper", "maxpepper", {kRightColumn, 110});
    addSlider("Max Salt", "maxsalt", {kRightColumn, 220});
    addSlider("Max Mayonaise", "maxmayo", {kRightColumn, 330});
    addSlider("Max Ketchup", "maxketchup", {kRightColumn, 440});
    addSlider("Max Mustard", "maxmustard", {kRightColumn, 550});
    addToggle("Can Splash?", "canSplash", {kLeftColumn, 530});
    addToggle("Drinkable?", "drinkable", {kLeftColumn, 600});

    for (const int step : {-1, 1}) {
        // Puts both buttons 100 inside the usable edges: with a middle of 600 and a correction of
        // 50 they stand at 150 and 1050. The right one is the same picture mirrored.
        const double fromMiddle = screen().center().x - app().gWideScreenCorrection - 100;
        const auto side =
            view().addAt<Group>({screen().center().x + step * fromMiddle, screen().height() - 40});
        side->name = step < 0 ? "previous" : "next";
        side->scale.x = -step;
        newElasticButton(*side, {}, kBackButtonFile, {80, 80}, [this, step] { nextFood(step); });
    }
    app().gBackButton->hide();
}

void FoodEditor::addSlider(const char* label, const char* attribute, Vec2 at) {
    const auto slider = newSlider(view(), at, {.width = 300, .text = label, .fontSize = kFontSize});
    slider->name = attribute;
    pSliders.push_back({attribute, slider});
}

void FoodEditor::addToggle(const char* label, const char* attribute, Vec2 at) {
    view().addAt<Text>(at - Vec2{170, 0}, label, TextStyle{.fontSize = kFontSize})->anchor.x = 0;
    const auto toggle = newToggleButton(view(), at + Vec2{130, 0}, kFolder.image("togglebuttonon.png"),
                                        kFolder.image("togglebuttonoff.png"), {90, 48});
    toggle->name = attribute;
    pToggles.push_back({attribute, toggle});
}

void FoodEditor::nextFood(int step) {
    // Must come before the index moves, or the values would be written to the wrong food. The
    // controls must already hold this food's values.
    saveXML(pItems[pIndex]);
    // Adding the size first keeps a step back from the first item from wrapping round below zero:
    // with five items, (0 + 5 - 1) % 5 = 4.
    pIndex = (pIndex + pItems.size() + step) % pItems.size();
    createFoodSettings(pIndex);
}

void FoodEditor::createFoodSettings(std::size_t index) {
    const XmlNode& item = pItems[index];
    getValues(item);
    pPreview.discard();
    pPreview = view().addAt<Group>({320, 150});
    pPreview->add<Circle>(100);
    const auto food = ObjectHelper::createObject(*pPreview, FoodParams::of(item));
    // Shows the food's colour, or nothing visible if the file gives none.
    pPreview->addAt<Rect>({190, 0}, Size{100, 200}, food->color(kTransparent));
}

void FoodEditor::getValues(const XmlNode& item) {
    for (const auto& [attribute, slider] : pSliders) {
        // A missing minimum shows as 0 and a missing maximum as 100. saveXML skips attributes that
        // the item lacks, so these defaults do not reach the file.
        const bool isMinimum = std::string_view(attribute).starts_with("min");
        slider->setValue(item.number(attribute, isMinimum ? 0 : 100));
    }
    for (const auto& [attribute, toggle] : pToggles)
        toggle->setValue(item.number(attribute) == 1);
}

/// A slider holds a whole number from 0 to 100, so that is what its attribute holds from now on.
void FoodEditor::saveXML(XmlNode item) {
    for (const auto& [attribute, slider] : pSliders)
        if (item.has(attribute))
            item.setProperty(attribute, std::to_string(slider->getValue()));
    for (const auto& [attribute, toggle] : pToggles)
        if (item.has(attribute))
            item.setProperty(attribute, toggle->getValue() ? "1" : "0");

    // The whole tree is written on each call, under a nameless node that stands for the document.
    // If writing fails, the changes remain in the tree and go out with the next save.
    XmlNode document = XmlNode::newNode("");
    document.addChild(pTree);
    if (!saveXMLToFile(engine(), document, "food.xml"))
        engine().log().error("The food editor could not write food.xml");
}

} // namespace daybook::kitchen
