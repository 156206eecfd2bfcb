/*
 * Creates foods from entries of the food file, and further foods as copies or pieces of existing
 * ones. Both kinds of copy carry over the entry, dish, colour and menu position, and take their
 * cooking record through recordOf.
 */
#include "specialgames/deredadovevi/food.hpp"

#include "core/coreinit.hpp"
#include "core/libs/xmlparser.hpp"
#include "specialgames/deredadovevi/names.hpp"

namespace daybook::kitchen {
namespace {

File pictureOf(const FoodParams& params) {
    return params.modifiedTexture ? File{params.id, Directory::Temporary}
                                  : File{kFolder.image("food/" + params.id)};
}

/// What stands in the fridge has none, so that each copy of it starts one of its own.
std::shared_ptr<CookingRecord> recordOf(const Food& creator) {
    return creator.pCookingData ? creator.pCookingData : std::make_shared<CookingRecord>();
}

} // namespace

FoodParams FoodParams::of(const XmlNode& item) {
    return {.id = item.text(),
            .polygonScale = item.number("scaleFactor", 1),
            .width = item.number("width"),
            .height = item.number("height"),
            .XML = item};
}

Food::Food(Engine& engine, const FoodParams& params)
    : Sliceable(engine, pictureOf(params),
                {.vertices = params.vertices, .polygonScale = params.polygonScale}),
      pXML(params.XML), pGroupId(params.groupId), pCookingData(params.cookingData) {
    position = params.position;
    // If only one side is given, the other keeps its present size: a width of 120 on a 200 by 90
    // food gives 120 by 90.
    if (params.width || params.height)
        setPicture(pPicture, {params.width.value_or(size().width), params.height.value_or(size().height)});
    if (pXML.has("color"))
        pColor = hex2rgb(pXML.attribute("color"));
}

// Shelf place, emitter, dragging flag and pCreator are not taken over but start out empty, here
// and in the copy below.
Food::Food(Engine& engine, const Food& creator, const Outline& vertices)
    : Sliceable(engine, creator, vertices), pXML(creator.pXML), pGroupId(creator.pGroupId),
      pCookingData(recordOf(creator)), pMenuPosition(creator.pMenuPosition), pColor(creator.pColor) {}

Food::Food(Engine& engine, const Food& creator)
    : Sliceable(engine, creator), pXML(creator.pXML), pGroupId(creator.pGroupId),
      pCookingData(recordOf(creator)), pMenuPosition(creator.pMenuPosition), pColor(creator.pColor) {}

Ref<Sliceable> Food::newPiece(const Outline& vertices) const {
    // The piece joins the same parent, so the food must still have one when it is cut.
    return parent()->add<Food>(*this, vertices);
}

XmlNode loadFoodFile(Engine& engine) {
    return loadElement(engine, kFolder.image("food/food.xml"), "items");
}

} // namespace daybook::kitchen
