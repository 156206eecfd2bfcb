// The fixture of the number games: the day book, as shipped or with its data changed.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "support/journey.hpp"

namespace daybook {

class MathsTest : public JourneyTest {
public:
    /// Replaces every `from` in the shipped book. Comes before the book is opened.
    void changeBook(const std::string& from, const std::string& to) {
        constexpr const char* kFile = "books/day/scenes.xml";
        if (pBook.empty())
            pBook = engine().files().read({kFile}).value();
        ASSERT_THAT(pBook, testing::HasSubstr(from));
        for (auto at = pBook.find(from); at != std::string::npos; at = pBook.find(from, at + to.size()))
            pBook.replace(at, from.size(), to);
        writeResource(kFile, pBook);
    }

    /// From now on, notes the game's verdicts in `verdicts`.
    void watchGame() {
        for (const char* name : {"gameOK", "gameKO", "gameIterationOK"})
            find("game")->on(name, [this](const Event& event) { verdicts.push_back(event.name); });
    }

    std::vector<std::string> verdicts;

private:
    std::string pBook;
};

} // namespace daybook
