// What the books' own files ask of their scenes.
#include "core/booksystem/actionstring.hpp"
#include "core/libs/xmltext.hpp"
#include "core/spineobject.hpp"
#include "engine/engine.hpp"
#include "support/journey.hpp"

#include <set>

namespace daybook {
namespace {

using BookData = JourneyTest;

// Walks the node and everything below it, gathering the ids and the nodes with actions. It has to
// finish a whole scene before any action is checked, because an action may name an item that
// stands further down in the file.
void collect(const XmlNode& node, std::set<std::string>& ids, std::vector<XmlNode>& acting) {
    if (const auto id = node.attribute("id"))
        ids.insert(*id);
    if (node.has("actions"))
        acting.push_back(node);
    for (const XmlNode& child : node.children())
        collect(child, ids, acting);
}

// An action that is meant for the item itself names it, or names nothing: empty brackets name no item at all,
// and a tapped character that should wave would stand still. An animation that is queued is told how long
// it waits.
TEST_F(BookData, EveryActionOnAnItemNamesOneInItsSceneAndEveryQueuedAnimationItsDelay) {
    // The actions whose targets must be items of the same scene. The targets of other actions are
    // not checked.
    const std::set<std::string> onItems{
        "show",        "hide",          "stopTransitions",   "play",         "playRandomLoop",
        "stop",        "setAnimation",  "addAnimation",      "startEmitter", "pauseEmitter",
        "stopEmitter", "nextParagraph", "previousParagraph", "gotoPage",     "resetText",
        "update",      "reset"};
    int checked = 0;
    for (const char* book : {"dawn", "day", "sunset", "night"}) {
        const std::string name = fmt::format("books/{}/scenes.xml", book);
        const XmlNode root = ParseXmlText(engine().files().read(name).value(), name);
        // The book may be the root itself or a child of it; both forms are accepted.
        const XmlNode scenes = (root.name() == "book" ? root : root.child("book")).requireChild("scenes");
        for (const XmlNode& scene : scenes.children("scene")) {
            // Fresh for each scene, so that an id from another scene does not satisfy an action
            // here.
            std::set<std::string> ids;
            std::vector<XmlNode> acting;
            collect(scene, ids, acting);
            for (const XmlNode& item : acting)
                for (const ActionRecord& action :
                     parseActions(item.requireAttribute("actions"), item.attribute("id"), engine().log())) {
                    if (action.callback == "addAnimation") {
                        EXPECT_TRUE(action.params.number(2)) << book << "/" << scene.requireAttribute("id")
                                                             << ": " << actionsToString({action});
                    }
                    if (onItems.contains(action.callback))
                        for (const std::string& target : action.affected) {
                            // Counts targets rather than actions: one action on three items adds
                            // three.
                            ++checked;
                            EXPECT_TRUE(ids.contains(target))
                                << book << "/" << scene.requireAttribute("id") << ": " << action.callback
                                << " on \"" << target << "\"";
                        }
                }
        }
    }
    // Without this the test would also pass if no action had been found at all.
    EXPECT_GT(checked, 50);
}

TEST_F(BookData, ATappedOnlookerWaves) {
    // Both onlookers stand in the same scene, so the game is entered once and they are tapped one
    // after the other.
    enterGame("sunset", "pong");
    for (const char* onlooker : {"rival", "friend"}) {
        tap(onlooker);
        // The wave has to be the current animation 400 ms after the tap, so it must have started
        // by then and not yet have given way to another.
        wait(400ms);
        snap(onlooker);
        EXPECT_EQ(find(onlooker).as<SpineObject>()->getCurrentAnimation(), "wave") << onlooker;
    }
}

} // namespace
} // namespace daybook
