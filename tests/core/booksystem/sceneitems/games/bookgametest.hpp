// The fixture of a book's games: the real scenes, with their data changed where a test needs it.
#pragma once

#include "core/booksystem/scenes/bookscene.hpp"
#include "core/libs/xmlparser.hpp"
#include "core/libs/xmltext.hpp"
#include "support/journey.hpp"

namespace daybook {

class BookGameTest : public JourneyTest {
protected:
    using Change = std::function<void(XmlNode game)>;

    struct BadData {
        std::string complaint;
        Change change;
    };

    explicit BookGameTest(std::string bookId) : pBookId(std::move(bookId)) {}

    /// Enters the game after `change` has been at its item's element, as it is shipped.
    void enterChanged(const std::string& gameId, const Change& change) {
        const std::string file = "books/" + pBookId + "/scenes.xml";
        if (pShippedBook.empty())
            pShippedBook = toString(loadElement(engine(), file, "book"));
        const XmlNode book = ParseXmlText(pShippedBook, file).child("book");
        for (const XmlNode& scene : book.child("scenes").children("scene"))
            for (const XmlNode& item : scene.child("layers").child("layer").children("item"))
                if (scene.attribute("id") == gameId && item.has("gamemodule"))
                    change(item);
        writeResource(file, toString(book));
        openBook(pBookId);
        enterGame(pBookId, gameId);
    }

    static void keepOnly(XmlNode parent, const std::function<bool(const XmlNode&)>& isKept) {
        for (const XmlNode& child : parent.children())
            if (!isKept(child))
                parent.removeChild(child);
    }

    static Change without(const std::string& child) {
        return [child](XmlNode game) { game.removeChild(game.child(child)); };
    }

    static Change withFirstPuzzle(const std::string& attribute, const std::string& value) {
        return [=](XmlNode game) { game.child("puzzles").child("puzzle").setProperty(attribute, value); };
    }

    /// The item "game" of the scene that is showing.
    template <class Game>
    Game& gameItem() {
        auto& bookScene = dynamic_cast<BookScene&>(*engine().scenes().currentScene());
        return dynamic_cast<Game&>(*bookScene.getActionsManager().getItemById("game"));
    }

    /// From now on the game's events are collected in `events`.
    void recordEvents() {
        const auto game = find("game");
        game->listen(game->dispatched, [this](const Event& event) { events.push_back(event.name); });
    }

    void expectErrorAndWayBack(const std::string& gameId, const std::string& complaint) {
        using testing::HasSubstr;
        EXPECT_THAT(takeErrors(), testing::ElementsAre(
                                      testing::AllOf(HasSubstr("Scene \"" + gameId), HasSubstr(complaint))));
        pressBackButton();
        EXPECT_EQ(scene(), "scenes.submenu");
    }

    /// For faults that show as soon as the game is built.
    void expectEachReported(const std::string& gameId, const std::vector<BadData>& cases) {
        for (const auto& [complaint, change] : cases) {
            enterChanged(gameId, change);
            expectErrorAndWayBack(gameId, complaint);
        }
    }

    /// Leaves, and listens for anything that the game left running.
    void expectSilenceAfterLeaving() {
        pressBackButton();
        takeSounds();
        wait(6s);
        EXPECT_THAT(takeSounds(), testing::IsEmpty());
        EXPECT_EQ(overlay(), "");
    }

    std::vector<std::string> events;

private:
    std::string pBookId;
    std::string pShippedBook;
};

} // namespace daybook
