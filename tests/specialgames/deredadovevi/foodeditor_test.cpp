/*
 * Drives the food editor scene by touch over a food list that each test writes before it enters,
 * then reads back the XML the scene leaves. Controls are found by the names of the attributes they
 * edit, and the "previous" and "next" buttons step through the items.
 */
#include "core/displayextensions/slider.hpp"
#include "core/displayextensions/togglebutton.hpp"
#include "kitchentest.hpp"

namespace daybook::kitchen {
namespace {

using namespace testing;

class FoodEditorTest : public KitchenTest {
public:
    void edit(const std::string& items) {
        writeResource(kFolder.image("food/food.xml"),
                      "<?xml version=\"1.0\"?>\n<items>" + items + "</items>");
        enter(kFoodEditorScene);
    }

    void press(const char* button) {
        tap(button);
        wait(1100ms);
    }

    void slideToEnd(const char* attribute) {
        // Drags each picture of the slider, as the group does not tell the knob from the rest.
        for (const auto& part : find(attribute).as<Group>()->children())
            if (part.as<Image>())
                drag(part, centerOf(part) + Vec2{320, 0});
    }
};

TEST_F(FoodEditorTest, WritesEveryControlIntoTheAttributesThatTheItemHas) {
    edit("<item maxmayo='1000000' maxsalt='12.5' maxpepper='20' color='#ee4b4b'>apple.png</item>"
         "<item canSplash='1'>fish.png</item><item>egg.png</item>");
    snap("apple");
    EXPECT_FALSE(shows("foodeditor/background.jpg"));
    // The value is cut to the slider's end at 100, and is saved so.
    EXPECT_EQ(find("maxmayo").as<Slider>()->getValue(), 100);
    slideToEnd("maxpepper");
    // The apple has no such attribute, so none may appear in the saved item.
    slideToEnd("mincookingtime");
    tap("canSplash");
    press("previous");
    EXPECT_TRUE(shows("egg.png"));
    EXPECT_FALSE(shows("apple.png"));

    tap("drinkable");
    press("next");
    EXPECT_TRUE(shows("apple.png"));
    press("next");
    EXPECT_TRUE(find("canSplash").as<ToggleButton>()->getValue());
    press("next");
    // 12.5 comes back rounded to 13.
    EXPECT_EQ(
        readDocument("food.xml"),
        "<?xml version=\"1.0\"?>\n\t<items>\n"
        "\t\t<item maxmayo=\"100\" maxsalt=\"13\" maxpepper=\"100\" color=\"#ee4b4b\">apple.png</item>\n"
        "\t\t<item canSplash=\"1\">fish.png</item>\n"
        "\t\t<item>egg.png</item>\n\t</items>\n");
}

TEST_F(FoodEditorTest, StepsRoundASingleItem) {
    edit("<item>egg.png</item>");
    press("previous");
    EXPECT_THAT(findAll("egg.png"), SizeIs(1));
    EXPECT_THAT(readDocument("food.xml"), Optional(HasSubstr("<item>egg.png</item>")));
}

} // namespace
} // namespace daybook::kitchen
