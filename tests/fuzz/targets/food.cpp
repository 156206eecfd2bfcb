// The kitchen's food list: the fridge is stocked from it, outlines traced, and a few foods taken out.
#include "fuzzing.hpp"
#include "specialgames/deredadovevi/names.hpp"

namespace daybook {

void fuzzOne(std::string_view input) {
    Driver& driver = appDriver();
    writeResource(kitchen::kFolder.image("food/food.xml"), input);
    driver.gotoScene(kitchen::kKitchenScene);
    driver.wait(300ms);
    for (const Vec2 at : {Vec2{1150, 480}, Vec2{1150, 300}, Vec2{1150, 650}}) {
        driver.tap(at);
        driver.wait(300ms);
        driver.down(at);
        for (int step = 1; step <= 6; ++step)
            driver.move({at.x - 100 * step, at.y});
        driver.up({at.x - 600, at.y});
    }
    driver.wait(500ms);
    clearStage(driver);
}

} // namespace daybook
