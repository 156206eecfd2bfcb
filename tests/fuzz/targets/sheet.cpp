// The layout of a sprite sheet's frames, as the book of every kind of item uses it for its bird, which is
// then played and tapped.
#include "core/booksystem/bookmanager.hpp"
#include "fuzzing.hpp"

namespace daybook {

void fuzzOne(std::string_view input) {
    Driver& driver = appDriver();
    App& app = driver.app();
    writeResource("books/everything/sheet.json", input);
    app.gBookManager->loadFromFile("scenes.xml", "books/everything/");
    app.gBookManager->gotoScene("everything");
    driver.waitUntil([&] { return !driver.engine().scenes().isChanging(); }, 3s);
    driver.wait(300ms);
    driver.tap({600, 250});
    driver.wait(600ms);
    clearStage(driver);
}

} // namespace daybook
