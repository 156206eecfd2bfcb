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

bool isWithin(const DisplayObject& object, const Group& group) {
    return object.parent() && (object.parent() == &group || isWithin(*object.parent(), group));
}

/// The food's fill, upright and without its outline: baking the soft rim again and again would wear it away.
Ref<Rect> addSwatch(Group& parent, const Food& food) {
    const Size size{std::round(food.size().width + kBakedMargin),
                    std::round(food.size().height + kBakedMargin)};
    auto swatch = parent.add<Rect>(size);
    swatch->fill = food.fill;
    swatch->fill.scale = {food.originalSize().width / size.width, food.originalSize().height / size.height};
    return swatch;
}

} // namespace

ObjectHelper::ObjectHelper(App& app) : pEngine(app.engine()), pStore(pEngine.stage().add<Group>()) {
    pStore->visible = false;
}

Ref<Food> ObjectHelper::createObject(Group& parent, const FoodParams& params) {
    return parent.add<Food>(params);
}

Ref<Food> ObjectHelper::createObject(Group& parent, const Food& creator) {
    return parent.add<Food>(creator, creator.outline());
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
    // The texture blends over the picture's own line too.
    food.inkRim();
}

void ObjectHelper::createNewTexture(Food& food) {
    createNewTextures({&food});
}

void ObjectHelper::createNewTextures(const std::vector<Food*>& foods) {
    std::vector<Ref<Rect>> swatches;
    std::vector<const DisplayObject*> shown;
    for (const Food* food : foods)
        shown.push_back(swatches.emplace_back(addSwatch(*pStore, *food)).get());
    std::vector<Bitmap> pictures;
    try {
        pictures = pEngine.renderer().capture(shown);
    } catch (const std::exception&) {
        // Each is drawn again on its own, so that only the one that cannot be spoils its baking.
    }
    for (std::size_t at = 0; at < foods.size(); ++at) {
        bake(*foods[at], *swatches[at], pictures.empty() ? nullptr : &pictures[at]);
        swatches[at]->remove();
    }
}

void ObjectHelper::bake(Food& food, const Rect& swatch, const Bitmap* picture) {
    const File baked{fmt::format("temptext{}.png", ++gTextureId), Directory::Temporary};
    pEngine.log().guard([&] {
        if (picture)
            pEngine.renderer().save(*picture, baked);
        else
            pEngine.renderer().save(swatch, baked);
        food.setPicture(baked, swatch.size());
        food.stroke.image = pEngine.textures().load(kFolder.image("brush.png"));
    });
    food.fill.composite = {};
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
    Foods dish(pObjects.rbegin(), pObjects.rend());
    std::erase_if(dish, [&](const auto& food) { return !food || food->pGroupId != groupId; });
    return dish;
}

std::vector<DishId> ObjectHelper::getGroups() const {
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
    if (food)
        food->remove();
}

void ObjectHelper::rescueFrom(const Group& group) {
    for (const auto& food : getObjects()) {
        if (!isWithin(*food, group))
            continue;
        freezeObject(food);
        food->cancelTasks();
        pStore->adopt(*food);
    }
}

void ObjectHelper::enterFrame() {
    const Bounds screen = Bounds::around(pEngine.screen().center(), pEngine.screen().content);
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
