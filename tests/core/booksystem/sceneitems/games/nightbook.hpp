// The fixture of the night book's games: the real scenes, with their data changed where a test needs it.
#pragma once

#include "core/libs/xmlparser.hpp"
#include "core/libs/xmltext.hpp"
#include "support/journey.hpp"

namespace daybook {

class NightBookTest : public JourneyTest {
protected:
    /// Enters the game after `change` has been at its item's element.
    void enterChanged(const std::string& gameId, const std::function<void(XmlNode game)>& change) {
        const XmlNode book = loadElement(engine(), kBookFile, "book");
        for (const XmlNode& scene : book.child("scenes").children("scene"))
            if (scene.attribute("id") == gameId)
                change(scene.child("layers").child("layer").children("item").back());
        writeResource(kBookFile, toString(book));
        openBook("night");
        enterGame("night", gameId);
    }

    static void keepOnly(XmlNode parent, const std::function<bool(const XmlNode&)>& isKept) {
        for (const XmlNode& child : parent.children())
            if (!isKept(child))
                parent.removeChild(child);
    }

    void expectErrorAndWayBack(const std::string& gameId, const std::string& complaint) {
        using testing::HasSubstr;
        EXPECT_THAT(takeErrors(),
                    testing::ElementsAre(testing::AllOf(HasSubstr(gameId), HasSubstr(complaint))));
        pressBackButton();
        EXPECT_EQ(scene(), "scenes.submenu");
    }

    /// Leaves, and listens for anything that the game left running.
    void expectSilenceAfterLeaving() {
        pressBackButton();
        takeSounds();
        wait(6s);
        EXPECT_THAT(takeSounds(), testing::IsEmpty());
        EXPECT_EQ(overlay(), "");
    }

private:
    static constexpr const char* kBookFile = "books/night/scenes.xml";
};

} // namespace daybook
