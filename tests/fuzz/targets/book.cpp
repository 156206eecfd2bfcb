// A book file, in the folder of the book that it names, with a scene of it played by a few touches.
#include "core/booksystem/bookmanager.hpp"
#include "fuzzing.hpp"

#include <array>

namespace daybook {
namespace {

constexpr std::array kBooks{"dawn", "day", "sunset", "night", "everything"};

// The search is for plain text, so it also works on input that is not well-formed. The closing
// quote is part of what is sought, so an id of daylight does not count as day. When several books
// are named, the order of kBooks decides, not their order in the input.
std::string folderOf(std::string_view input) {
    for (const char* book : kBooks)
        if (input.find(fmt::format("<book id=\"{}\"", book)) != input.npos)
            return book;
    return "dawn";
}

} // namespace

void fuzzOne(std::string_view input) {
    Driver& driver = appDriver();
    App& app = driver.app();
    const std::string book = folderOf(input);
    writeResource("books/" + book + "/scenes.xml", input);

    app.gLastSubmenu = book;
    app.gBookManager->loadFromFile("scenes.xml", "books/" + book + "/");
    const auto scenes = app.gBookManager->getScenesId();
    // An input may yield no scene, and front() on an empty list is undefined.
    if (!scenes.empty()) {
        app.gBookManager->gotoScene(scenes.front());
        driver.waitUntil([&] { return !driver.engine().scenes().isChanging(); }, 3s);
        for (const Vec2 at : {Vec2{666, 480}, Vec2{300, 300}, Vec2{1000, 700}, Vec2{200, 800}}) {
            driver.tap(at);
            driver.wait(100ms);
        }
        driver.down({400, 500});
        // Eight steps of 60 right and 20 up end at (880, 340), where the finger lifts.
        for (int step = 1; step <= 8; ++step)
            driver.move({400.0 + 60 * step, 500.0 - 20 * step});
        driver.up({880, 340});
        driver.wait(500ms);
    }
    clearStage(driver);
}

} // namespace daybook
