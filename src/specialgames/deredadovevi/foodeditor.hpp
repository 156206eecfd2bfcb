// An author's screen for the food file, to which nothing in the app leads. It shows one item at a time, and
// at every step writes the whole file to "food.xml" in the documents directory.
#pragma once

#include "core/appscene.hpp"
#include "core/libs/xmlnode.hpp"

namespace daybook {
class Slider;
class ToggleButton;
} // namespace daybook

namespace daybook::kitchen {

class FoodEditor : public AppScene {
public:
    using AppScene::AppScene;

    /// Saves, and shows the item `step` further on, going round at either end.
    void nextFood(int step);

private:
    template <class Widget>
    struct Control {
        const char* attribute;
        Ref<Widget> widget;
    };

    void create() override;
    void willShow() override { scenes().removeHidden(); }
    void didShow() override { createFoodSettings(pIndex); }

    void addSlider(const char* label, const char* attribute, Vec2 at);
    void addToggle(const char* label, const char* attribute, Vec2 at);
    void createFoodSettings(std::size_t index);
    void getValues(const XmlNode& item);
    void saveXML(XmlNode item);

    XmlNode pTree;
    std::vector<XmlNode> pItems;
    std::size_t pIndex = 0;
    std::vector<Control<Slider>> pSliders;
    std::vector<Control<ToggleButton>> pToggles;
    Ref<Group> pPreview;
};

} // namespace daybook::kitchen
