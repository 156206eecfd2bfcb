/*
 * Keeps the list of foods and does the work on them, much of it in static calls that need only the
 * food itself. A destroyed food leaves a false reference in pObjects, so getObjects() hands out a
 * filtered copy, and enterFrame() stores such a copy back as the list. The hidden group pStore
 * serves two ends: it holds foods rescued from a view that is going away, and the swatches that
 * wait to be captured as new pictures.
 */
#include "specialgames/deredadovevi/objecthelper.hpp"

#include "core/app.hpp"
#include "engine/engine.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"
#include "specialgames/deredadovevi/names.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace daybook::kitchen {
namespace {

/// A baked picture is this much wider and higher than its food.
constexpr double kBakedMargin = 16;

// Climbs from parent to parent, so any depth counts. The group is not within itself, and an object
// without a parent is within nothing.
bool isWithin(const DisplayObject& object, const Group& group) {
    return object.parent() && (object.parent() == &group || isWithin(*object.parent(), group));
}

/// The food's fill, upright and without its outline: baking the soft rim again and again would wear it away.
Ref<Rect> addSwatch(Group& parent, const Food& food) {
    const Size size{std::round(food.size().width + kBakedMargin),
                    std::round(food.size().height + kBakedMargin)};
    auto swatch = parent.add<Rect>(size);
    swatch->fill = food.fill;
    // The swatch is larger than the food, so the fill is scaled down to keep its size. A food 100
    // wide gets a swatch of 116, and with an original width of 100 the scale is 100 / 116, about
    // 0.86.
    swatch->fill.scale = {food.pOriginalWidth() / size.width, food.pOriginalHeight() / size.height};
    return swatch;
}

/// Shows the swatch's picture, held in memory, and writes it into the file that the food names from now on.
/// Without a picture the food goes back to its former one.
void bake(Engine& engine, Food& food, Size size, const File& file, std::optional<Bitmap> picture) {
    if (picture)
        engine.log().guard([&] {
            // This has to come before the next line, which moves the bitmap away.
            engine.renderer().saveLater(*picture, file);
            food.setPicture(file, engine.textures().fromBitmap(std::move(*picture)), size);
            food.stroke.image = engine.textures().load(kFolder.image("brush.png"));
        });
    // The new picture already contains the station's texture, which would otherwise be laid on
    // twice. This stands outside the guard so that a failed bake also drops the texture.
    food.fill.composite = {};
}

} // namespace

ObjectHelper::ObjectHelper(App& app) : pEngine(app.engine()), pStore(pEngine.stage().add<Group>()) {
    pStore->visible = false;
}

Ref<Food> ObjectHelper::createObject(Group& parent, const FoodParams& params) {
    return parent.add<Food>(params);
}

Ref<Food> ObjectHelper::createObject(Group& parent, const Food& creator) {
    return parent.add<Food>(creator);
}

void ObjectHelper::modifyProperty(Food& food, Property key, double amount) {
    if (!food.pCookingData)
        food.pCookingData = std::make_shared<CookingRecord>();
    (*food.pCookingData).*key += amount;
}

void ObjectHelper::season(const Foods& foods, Property condiment) {
    for (const auto& food : foods)
        if (food)
            modifyProperty(*food, condiment, kShake);
}

Taste ObjectHelper::getObjectTaste(const Food& food) const {
    return tasteOf(food.pCookingData ? *food.pCookingData : CookingRecord{}, TasteLimits::of(food.pXML),
                   pEngine.random());
}

void ObjectHelper::createCompositeFill(Food& food, const File& textureFile, Composite::Effect effect) const {
    food.fill.composite = {pEngine.textures().load(textureFile), effect};
}

void ObjectHelper::createNewTexture(Food& food) {
    createNewTextures({&food});
}

void ObjectHelper::createNewTextures(const std::vector<Food*>& foods) {
    struct Baking {
        Ref<Food> food;
        Ref<Rect> swatch;
        File file;
    };
    std::vector<Baking> bakings;
    std::vector<Ref<DisplayObject>> swatches;
    for (Food* food : foods) {
        // The counter is not reset by destroy(), so this helper does not give a file name out
        // twice.
        const Baking& baking = bakings.emplace_back(
            Baking{*food, addSwatch(*pStore, *food),
                   File{fmt::format("temptext{}.png", ++gTextureId), Directory::Temporary}});
        swatches.push_back(baking.swatch);
    }
    // Until then the food shows its fill, which the swatch copied, and so looks just as it will.
    pEngine.renderer().captureLater(swatches, [&engine = pEngine, bakings](auto pictures) {
        // Pictures are matched to foods by index, in the order of the swatches. A food may have
        // been destroyed since the request; it is then skipped, but its swatch still leaves the
        // store.
        for (std::size_t at = 0; at < bakings.size(); ++at) {
            const auto& [food, swatch, file] = bakings[at];
            if (food)
                bake(engine, *food, swatch->size(), file, std::move(pictures[at]));
            swatch->remove();
        }
    });
}

void ObjectHelper::addObjectToCollection(const Ref<Food>& food) {
    if (food)
        pObjects.push_back(food);
}

Foods ObjectHelper::getObjects() const {
    Foods alive = pObjects;
    std::erase_if(alive, [](const auto& food) { return !food; });
    return alive;
}

Foods ObjectHelper::getObjectsByGroup(DishId groupId) const {
    // The list is copied backwards and erasing keeps the order, which puts the newest food first.
    Foods dish(pObjects.rbegin(), pObjects.rend());
    std::erase_if(dish, [&](const auto& food) { return !food || food->pGroupId != groupId; });
    return dish;
}

std::vector<DishId> ObjectHelper::getGroups() const {
    // The set drops duplicates and sorts by id: foods of dishes 3, 1 and 3 give 1, 3.
    std::set<DishId> dishes;
    for (const auto& food : getObjects())
        dishes.insert(food->pGroupId);
    return {dishes.begin(), dishes.end()};
}

void ObjectHelper::freezeObject(const Ref<Food>& food) {
    if (!food)
        return;
    food->removeListeners();
    if (food->pEmitter)
        food->pEmitter->stop();
    food->engine().physics().bodyOf(*food).remove();
}

void ObjectHelper::freezeAllObjects() const {
    for (const auto& food : pObjects)
        freezeObject(food);
}

void ObjectHelper::destroyObject(const Ref<Food>& food) {
    freezeObject(food);
    if (!food)
        return;
    food->pDeath = true;
    food->cancelTweens();
    food->remove();
}

void ObjectHelper::rescueFrom(const Group& group) {
    for (const auto& food : getObjects()) {
        if (!isWithin(*food, group))
            continue;
        freezeObject(food);
        // Tasks still waiting would otherwise act on a food that is out of sight in the store.
        food->cancelTasks();
        pStore->adopt(*food);
    }
}

void ObjectHelper::enterFrame() {
    const Bounds screen = Bounds::around(pEngine.screen().center(), pEngine.screen().content);
    // A food in the hand is spared even beyond the edge. The loop runs over a copy, and the
    // destroyed foods drop out of pObjects just below.
    for (const auto& food : getObjects())
        if (!food->pDragging && !screen.contains(food->localToContent()))
            destroyObject(food);
    pObjects = getObjects();
}

void ObjectHelper::destroy() {
    pObjects.clear();
    pStore->removeChildren();
    pGravity = kUsualGravity;
}

} // namespace daybook::kitchen
