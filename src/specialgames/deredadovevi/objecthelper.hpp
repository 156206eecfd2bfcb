// The collection: every food that has left the fridge, whichever scene shows it, and what can be done to one.
// There is one for the run, `app.kept<ObjectHelper>()`. A destroyed food's `Ref` is false.
#pragma once

#include "specialgames/deredadovevi/food.hpp"

namespace daybook {
class App;
}

namespace daybook::kitchen {

class ObjectHelper {
public:
    static constexpr double kUsualGravity = 20;
    /// What one shake of a bottle adds.
    static constexpr double kShake = 10;

    explicit ObjectHelper(App& app);
    ~ObjectHelper() { pStore.discard(); }

    // A food is not in the collection until it is added.
    static Ref<Food> createObject(Group& parent, const FoodParams& params);
    static Ref<Food> createObject(Group& parent, const Food& creator);

    static void modifyProperty(Food& food, Property key, double amount);
    /// One shake of a bottle over those of `foods` that still exist.
    static void season(const Foods& foods, Property condiment);
    Taste getObjectTaste(const Food& food) const;

    /// Lays a station's texture over the food's picture, with `food.blend()` at 0.
    void createCompositeFill(Food& food, const File& textureFile,
                             Composite::Effect effect = Composite::Effect::Darken) const;
    /// Bakes the food's look into a new picture, which it shows from the start of the next step on, and which
    /// is written as a temporary file. When it cannot be drawn, an error is recorded and the food goes back
    /// to its former picture; when only the file cannot be written, an error is recorded at a later step.
    void createNewTexture(Food& food);
    /// The same for each, in their order, and quicker than one after another.
    void createNewTextures(const std::vector<Food*>& foods);

    void addObjectToCollection(const Ref<Food>& food);
    /// In the order in which they were added.
    Foods getObjects() const;
    /// Newest first.
    Foods getObjectsByGroup(DishId groupId) const;
    /// Oldest first.
    std::vector<DishId> getGroups() const;

    /// Takes away its listeners and its body, and stops its emitter.
    static void freezeObject(const Ref<Food>& food);
    void freezeAllObjects() const;
    static void destroyObject(const Ref<Food>& food);
    /// Takes the collection's foods out of a group that is about to be removed, and keeps them out of sight.
    void rescueFrom(const Group& group);

    void setGravity(double gravity) { pGravity = gravity; }
    double getGravity() const { return pGravity; }

    /// Destroys the foods that have left the screen. The hub calls this for as long as it lives.
    void enterFrame();
    /// Forgets every food, and the gravity.
    void destroy();

private:
    Engine& pEngine;
    Ref<Group> pStore;
    /// May still list foods that were destroyed in this frame.
    Foods pObjects;
    double pGravity = kUsualGravity;
    int gTextureId = 0;
};

} // namespace daybook::kitchen
