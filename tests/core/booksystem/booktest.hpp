// A fixture that builds layouts and plays books written in the test, from the app's common pictures and
// sounds.
#pragma once

#include "core/booksystem/bookmanager.hpp"
#include "core/booksystem/scenes/bookscene.hpp"
#include "core/libs/xmltext.hpp"
#include "support/apptest.hpp"

namespace daybook {

class BookTest : public AppTest {
protected:
    static constexpr const char* kBookScene = "core.booksystem.scenes.bookscene";
    static constexpr const char* kOnePage = R"(<pages><page id="page" bound1="0"/></pages>)";

    static XmlNode element(const std::string& xml) { return ParseXmlText(xml, "test.xml").children().at(0); }

    /// A picture of 100 x 100 with further attributes and children.
    static std::string image(const std::string& id, const std::string& attributes = "",
                             const std::string& children = "") {
        return fmt::format(R"(<item type="image" id="{}" iscommonresource="1" width="100" height="100" {}>
                                <file>checkbutton.png</file>{}</item>)",
                           id, attributes, children);
    }

    SceneLayer layerOf(const std::string& items) {
        SceneLayer layer(app());
        layer.build(engine().stage(), element("<layer>" + items + "</layer>"), "label", "books/test/");
        return layer;
    }

    void loadBook(const std::string& scenes) {
        writeResource("books/test/scenes.xml", R"(<book id="test"><scenes>)" + scenes + "</scenes></book>");
        book().loadFromFile("scenes.xml", "books/test/");
    }

    void open(const std::string& sceneId) {
        book().gotoScene(sceneId);
        waitForBookScene();
    }

    void waitForBookScene() {
        waitForScene("core.booksystem.scenes.loading");
        waitForScene(kBookScene);
    }

    /// Opens a scene of one page and one layer.
    void play(const std::string& items, const std::string& moreOfScene = "") {
        loadBook(
            fmt::format(R"(<scene id="one" type="bookscene">{}{}<layers><layer>{}</layer></layers></scene>)",
                        kOnePage, moreOfScene, items));
        open("one");
    }

    BookManager& book() { return *app().gBookManager; }
    BookScene& bookScene() { return dynamic_cast<BookScene&>(*engine().scenes().currentScene()); }
    ActionsManager& actions() { return bookScene().getActionsManager(); }

    /// Runs an action string at once.
    void run(const std::string& text) {
        for (const ActionRecord& record : parseActions(text, std::nullopt, engine().log()))
            actions().processEvent({}, record);
    }

    /// The lines that `work` logs.
    std::vector<std::string> printedBy(const Callback& work) {
        engine().log().silenced = false;
        logLines.clear();
        work();
        return logLines;
    }
};

} // namespace daybook
