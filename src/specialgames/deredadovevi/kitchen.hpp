// The hub of the kitchen game: food comes out of the fridge onto the table, goes to a station and back, and
// is fed to the character. It is free play, with no end. While a station shows, the hub is only hidden.
#pragma once

#include "core/appscene.hpp"
#include "specialgames/deredadovevi/uppershelf.hpp"

namespace daybook {
class Circle;
class SpeechButton;
class TapHint;
struct Tilt;
} // namespace daybook

namespace daybook::kitchen {

class ActionIcon;
class ActionPanel;
class Character;
class Fridge;
class FridgeStock;
class Glass;
class Plate;

class Kitchen : public AppScene {
public:
    explicit Kitchen(App& app) : AppScene(app), pCollection(app.kept<ObjectHelper>()) {}

    void onTapItemFromFridge(Food& item);
    /// Carries a copy straight out of the fridge, with the touch that begins on `item`. The fridge does not
    /// use it: a finger that moves there scrolls.
    void onDragItemFromFridge(Food& item, const Touch& touch);
    void dressFood(Property condiment) const;
    void giveDrink() const;
    void onGoToAction(std::string_view iconId, DishId dish);

private:
    enum class HintState { Fridge, Actions };

    void create() override;
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    void buildKitchen();
    void buildPanels(FridgeStock stock);
    void followTilt();
    void onAccelerometer(const Tilt& tilt);

    Ref<Food> copyFromFridge(Food& item, Vec2 at);
    void leaveItemInTheKitchen(Food& food);
    void layOnTable(Food& food);
    void returnToTable(Food& food);
    void makeRoom();
    void removeGroup(DishId dish);

    void onDragObject(Food& food, const Touch& touch);
    /// The rest of the gesture, wherever the food was picked up. `offset` is from the food to the finger.
    void onDragObjectInFridge(Food& food, const Touch& touch, Vec2 offset);
    void drop(Food& food);
    void offer(Food& food);
    void giveFood(Food& food, Taste taste) const;
    void onTapActionIcon(ActionIcon& icon);

    double rightEdge() const { return screen().width() - app().gWideScreenCorrection; }

    ObjectHelper& pCollection;
    /// All that slides aside for a panel.
    Ref<Group> pKitchen;
    Ref<Character> pCharacter;
    Ref<DisplayObject> pTable;
    Ref<Plate> pPlate;
    Ref<Glass> pGlass;
    UpperShelf pShelf;
    Ref<Fridge> pFridge;
    Ref<ActionPanel> pActions;
    Ref<TapHint> pHint;
    HintState pHintState = HintState::Fridge;
    Ref<SpeechButton> pIntro;

    std::optional<DishId> pCurrentDish;
    /// Still in the collection until they have left the screen.
    Foods pThrownOut;
    bool pIsStationChosen = false;
    Handle pStationTimer;
    /// The slider that stands in for an accelerometer, and the tilt that it stands for.
    Ref<Circle> pTiltKnob;
    double pSliderTilt = 0;
};

} // namespace daybook::kitchen
