// A food of the kitchen, whole or a piece of one, and the file that lists the foods.
#pragma once

#include "core/libs/xmlnode.hpp"
#include "engine/particles/emitter.hpp"
#include "specialgames/common/sliceable.hpp"
#include "specialgames/deredadovevi/taste.hpp"

namespace daybook::kitchen {

/// The second at which a dish left the fridge, so a lower one is older.
using DishId = int;

struct FoodParams {
    /// A picture of the food folder or, with `modifiedTexture`, of the temporary directory.
    std::string id;
    bool modifiedTexture = false;
    DishId groupId = 0;
    /// In the picture's pixels. Traced from the picture unless given.
    Outline vertices;
    double polygonScale = 1;
    Vec2 position;
    /// At which the picture is laid over the outline.
    std::optional<double> width;
    std::optional<double> height;
    XmlNode XML;
    std::shared_ptr<CookingRecord> cookingData;

    /// The food that an item of the food file describes.
    static FoodParams of(const XmlNode& item);
};

class Food : public Sliceable {
public:
    struct Place {
        Vec2 position;
        double rotation = 0;
    };

    /// Throws an error that names a picture which is missing or clear.
    Food(Engine& engine, const FoodParams& params);
    /// A part of `creator`. The two share one cooking record, if the creator has one.
    Food(Engine& engine, const Food& creator, const Outline& vertices);
    /// A copy of `creator`, which shares its vertices and its cooking record, if it has one.
    Food(Engine& engine, const Food& creator);

    /// Its item of the food file, or no node.
    XmlNode pXML;
    DishId pGroupId = 0;
    /// Null for what stands in the fridge.
    std::shared_ptr<CookingRecord> pCookingData;

    /// Where it lay on the table, while a station shows it on the shelf.
    std::optional<Place> pOldPosition;
    /// Stopped when the food is frozen or destroyed.
    Ref<Emitter> pEmitter;
    /// Keeps it from being thrown away while it is off the screen.
    bool pDragging = false;
    /// Set once it is destroyed, when a `Ref` to it turns false too.
    bool pDeath = false;
    /// Where it came out of the fridge, and the food in there that it is a copy of.
    Vec2 pMenuPosition;
    Ref<Food> pCreator;

    /// The file name of its picture: the food file's, or that of its baked look.
    std::string pId() const { return pPicture.name.substr(pPicture.name.rfind('/') + 1); }
    /// Its picture is a baked one, in the temporary directory.
    bool pModifiedTexture() const { return pPicture.directory == Directory::Temporary; }
    /// At which its picture is laid over it.
    double pOriginalWidth() const { return originalSize().width; }
    double pOriginalHeight() const { return originalSize().height; }

    /// The colour that the food file gives it, or else `fallback`.
    Color color(Color fallback) const { return pColor.value_or(fallback); }
    /// The colour in which it splashes.
    Color juice() const { return color(Color::hex(0xdd0000)); }
    /// How far a station's texture has blended in, from 0 to 1.
    double& blend() { return fill.composite.amount; }

    Ref<Sliceable> newPiece(const Outline& vertices) const override;

private:
    std::optional<Color> pColor;
};

using Foods = std::vector<Ref<Food>>;

/// The element `items` of the food file. Throws an error that says what is wrong with it.
XmlNode loadFoodFile(Engine& engine);

} // namespace daybook::kitchen
