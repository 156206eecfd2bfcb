// Tidy up: the child puts a fish bowl, pillows and toys where they belong, sweeps the floor, and taps the
// pictures straight.
#pragma once

#include "engine/input/drag.hpp"
#include "specialgames/common/snap.hpp"
#include "specialgames/common/specialgame.hpp"
#include "specialgames/tidyup/broom.hpp"
#include "specialgames/tidyup/mess.hpp"
#include "specialgames/tidyup/names.hpp"
#include "specialgames/tidyup/toybox.hpp"

namespace daybook::tidyup {

class TidyUp : public SpecialGame {
public:
    explicit TidyUp(App& app) : SpecialGame(app, kGame) {}

private:
    enum class State { Init, Toys, Broom, Pictures };
    enum class Placing { AtCenter, AtRandom };

    struct Silhouette {
        std::string group;
        Ref<DisplayObject> image;
    };

    void create() override;
    void willShow() override;
    void didShow() override;

    // Making the mess
    void loadData();
    void createGarbage();
    void createObjects();
    void addObject(const Belonging& belonging);
    Vec2 getFloorPosition(Placing placing);
    template <class Object>
    void zIndex(std::vector<Ref<Object>>& list) const;

    void nextState();
    void finishStep();
    void sparkle(Vec2 at);

    // Putting things away
    void askForToys();
    Snap onDragObject(FloorObject& object);
    void lightDestination(const std::string& group);
    void dimDestinations();
    void correct(const FloorObject& object);
    void settle(FloorObject& object);

    // Sweeping
    void bringBroom();
    Drag onTouchBroom();
    void finishSweep();

    // Straightening the pictures
    void askForPictures();
    void onTapPicture(DisplayObject& picture);

    State pState = State::Init;
    Rota<Bounds> pFloorAreas;
    Rota<Belonging> pCatalogue;

    // What is still to be dealt with
    std::vector<Ref<FloorObject>> pObjects;
    std::vector<Ref<DisplayObject>> pGarbage;
    std::vector<Ref<DisplayObject>> pPictures;

    std::vector<Silhouette> pSilhouettes;
    Ref<DisplayObject> pFrontLayer;
    Ref<ToyBox> pToyBox;
    Ref<Broom> pBroom;
};

} // namespace daybook::tidyup
