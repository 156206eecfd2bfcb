/*
 * Runs the common course of a cooking station. create() builds the appliance, then the shelf, then
 * puts the dish in, and insertObject() is the one way in for both the station's own dish and food
 * off the shelf. It marks each food as pModified, and goBack() later picks the foods to finish and
 * bake by that mark.
 */
#include "specialgames/deredadovevi/station.hpp"

#include "core/ads/adshook.hpp"
#include "core/commonresources.hpp"
#include "core/displayextensions/elasticbutton.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "engine/physics/physics.hpp"

namespace daybook::kitchen {

void Station::create() {
    const auto entry = params<StationParams>();
    pCollection = entry.collection ? entry.collection : &app().kept<ObjectHelper>();
    // However the station ends, even by failing to be built, the food outlives its view.
    atEnd([&collection = collection(), &view = view()] { collection.rescueFrom(view); });

    if (pSetup.gravity)
        collection().setGravity(*pSetup.gravity);
    engine().physics().setGravity({0, collection().getGravity()});

    buildAppliance();
    pShelf.create(
        view(), collection(),
        {.excludedGroupId = entry.groupId,
         .onTakeObject = [this](Food& food, Vec2 at, bool isLast) { insertObject(food, at, isLast); },
         .onCondiment = [this](Property condiment) { dressFood(condiment); }});

    // The dish comes newest first, so the food passed as the last one is its oldest. An empty dish
    // inserts nothing, but onDishInside() still runs.
    const Foods dish = entry.groupId ? collection().getObjectsByGroup(*entry.groupId) : makeTestDish();
    for (const auto& food : dish)
        insertObject(*food, std::nullopt, food == dish.back());
    onDishInside();

    addBackButton([this] { goBack(); })->name = "stationback";
    pFrameListener = onFrame([this] { onEnterFrame(); });
    if (pSetup.setsLoopVolume)
        audio().setVolume(kLoopChannel, 1);
}

Foods Station::makeTestDish() const {
    const auto& [count, image, polygonScale] = pSetup.testDish;
    Foods dish;
    for (int made = 0; made < count; ++made)
        dish.push_back(ObjectHelper::createObject(view(), {.id = image, .polygonScale = polygonScale}));
    return dish;
}

void Station::insertObject(Food& food, std::optional<Vec2> from, bool isLast) {
    view().insert(food);
    food.position = from.value_or(screen().center());
    food.setScale(1);
    food.alpha = 1;
    food.pModified = true;
    takeIn(food, from, isLast);
}

void Station::dressFood(Property condiment) {
    ObjectHelper::season(foodInReach(), condiment);
}

Ref<Image> Station::addImage(const std::string& file, Vec2 offset, Size size) const {
    return view().addAt<Image>(screen().center() + offset, kFolder.image(file), size);
}

Ref<DisplayObject> Station::addBackButton(Callback onPress) {
    return newElasticButton(view(), {screen().width() - app().gWideScreenCorrection - 60, 60},
                            kBackButtonFile, {100, 100}, std::move(onPress));
}

void Station::goBack() {
    // A second press during the fade would finish and bake the same foods again.
    if (scenes().isChanging())
        return;
    std::vector<Food*> cooked;
    for (const auto& food : collection().getObjects())
        if (food->pModified) {
            // finishCooking() must come before the baking, which copies the fill as it is at that
            // moment. A test dish is in no collection, so it gets neither.
            finishCooking(*food);
            cooked.push_back(food.get());
        }
    // The foods are baked in one call because that is quicker than one by one.
    if (pSetup.bakes)
        collection().createNewTextures(cooked);
    app().gotoScene(kKitchenScene, {.fade = kScreenFade, .params = result()});
}

void Station::willShow() {
    app().gBackButton->hide();
}

void Station::didShow() {
    if (app().gAdsManager)
        app().gAdsManager->show("interstitial", "startgame");
}

void Station::willHide() {
    pFrameListener.cancel();
    // A bottle in the hand hangs in the view, not in the shelf, so the shelf removes its bottles
    // itself.
    pShelf.destroy();
    audio().stop(kLoopChannel);
}

void Station::didHide() {
    // The back key leads past the kitchen to the book's menu, which would be left without a way out.
    app().gBackButton->show();
}

} // namespace daybook::kitchen
