// The tidy-up room's lists, the puzzle that a child sorts: where the floor is, the belongings and the
// rubbish. The input's first line names the list, and the rest is its file. The room is made and a few things
// dragged.
#include "fuzzing.hpp"
#include "specialgames/tidyup/names.hpp"

#include <array>

namespace daybook {
namespace {

constexpr std::array kLists{"creationrects.xml", "objects/objects.xml", "garbage/garbage.xml"};

} // namespace

void fuzzOne(std::string_view input) {
    const auto lineEnd = input.find('\n');
    const std::string_view name = input.substr(0, lineEnd);
    if (lineEnd == input.npos || std::ranges::find(kLists, name) == kLists.end())
        return;

    Driver& driver = appDriver();
    writeResource(tidyup::kFolder.image(std::string(name)), input.substr(lineEnd + 1));
    driver.gotoScene(tidyup::kGame.firstScene);
    driver.wait(300ms);
    for (const Vec2 from : {Vec2{300, 700}, Vec2{666, 600}, Vec2{1000, 750}}) {
        driver.down(from);
        for (int step = 1; step <= 6; ++step)
            driver.move({from.x + 40 * step, from.y - 60 * step});
        driver.up({from.x + 240, from.y - 360});
    }
    driver.wait(500ms);
    clearStage(driver);
}

} // namespace daybook
