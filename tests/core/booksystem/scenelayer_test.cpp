/*
 * Builds scene layers from short pieces of XML and checks where items land, which are built or
 * shown, which errors come out and how long the objects live. Most tests hand item markup to
 * layerOf and look the results up by id; the others call buildFromFile or newObjectFromXML
 * directly. Screen size and language are set before the layer is built, because both decide the
 * outcome. Tests with broken input compare the complete list of errors, so an extra or missing
 * message fails them as well.
 */
#include "booktest.hpp"
#include "core/booksystem/sceneitems/group.hpp"
#include "core/booksystem/sceneitems/image.hpp"
#include "core/config.hpp"
#include "core/displayextensions/objectfromxml.hpp"

namespace daybook {
namespace {

using namespace testing;
using Layout = BookTest;

TEST_F(Layout, PlacesItemsOnTheCanvasAndFromTheVisibleEdges) {
    // Canvas x 666 appears at 640 on the 4:3 screen, so canvas zero lies at -26 there, and at +84
    // on the 2:1 screen, where a device distance of 20 gives 104. An unreadable left with no top
    // is not taken as 0, which would give (-26, 0). Device distances win over left and top, and
    // right and bottom win over their opposites: on the 750 high screen a bottom distance of 30
    // gives 720.
    const struct {
        Size screen;
        const char* attributes;
        Vec2 onScreen;
    } cases[] = {
        {kScreen4x3, R"(left="666" top="480")", {640, 480}},
        {kScreen4x3, R"(left="x")", {-666, -480}},
        {kScreen4x3, R"(left="1" top="1" fromdeviceleft="20" fromdevicetop="30")", {20, 30}},
        {kScreen16x9, R"(left="0" top="105" anchorx="0" anchory="0" xscale="2")", {101, 50}},
        {kScreen16x9,
         R"(fromdevicetop="1" fromdevicebottom="30" fromdeviceleft="1" fromdeviceright="20")",
         {1313, 720}},
        {kScreen2x1, R"(fromdeviceleft="20" fromdevicetop="30")", {104, 30}},
    };
    for (const auto& each : cases) {
        options.screen = each.screen;
        restart();
        EXPECT_EQ(centerOf(layerOf(image("a", each.attributes)).group("a")), each.onScreen)
            << each.attributes;
    }
}

TEST_F(Layout, ShowsOnlyTheNumberOneAndFiltersByLanguage) {
    app().gConfig->setLanguage("es");
    // Two kinds of absence are told apart: "true" hides an item that is still built and can be
    // looked up, while the language lists keep an item from being built at all. The list "en, es"
    // does not match "es", because the blank after the comma counts.
    const auto layer = layerOf(image("one", R"(visible="1")") + image("true", R"(visible="true")") +
                               image("excluded", R"(excludeinlanguages="en,es")") +
                               image("blank", R"(includeinlanguages="en, es")") +
                               image("included", R"(includeinlanguages="en,es" excludeinlanguages="de")"));
    EXPECT_TRUE(shows("one"));
    EXPECT_FALSE(layer.group("true")->visible);
    EXPECT_FALSE(layer.getItemById("excluded"));
    EXPECT_FALSE(layer.getItemById("blank"));
    EXPECT_TRUE(shows("included"));
}

TEST_F(Layout, GroupsHandDownTheirFolderAndComeBeforeTheirChildren) {
    // The outer group and its first child share an id on purpose. The lookup finds the group only
    // if a parent is entered before its children.
    const auto layer = layerOf(R"(
        <item type="group" id="same" path="resource/common/instructions/" width="200" height="100">
          <item type="image" id="same" left="0" top="0" width="10" height="10">progressbarframe.png</item>
          <item type="image" id="common" left="0" top="0" width="10" height="10" iscommonresource="1">checkbutton.png</item>
          <item type="group" id="own" left="0" top="0" path="own/" iscommonresource="1"/>
          <item type="group" includeinlanguages="xx"/>
        </item>)");
    const auto group = layer.item<GroupItem>("same");
    // The child for language "xx" is left out, which leaves three. The first image names no path
    // of its own, so it is found only through the group's folder.
    EXPECT_EQ(group->pChildren.size(), 3u);
    EXPECT_EQ(group->pDisplayGroup->size(), Size(200, 100));
    EXPECT_TRUE(layer.group("common")->parent() == group->pDisplayGroup.get());
    // A path given by a nested group replaces the inherited folder and is not appended to it.
    EXPECT_EQ(layer.item("own")->pResourcePath, "own/");
}

TEST_F(Layout, BadItemsAreNamedAndTheRestIsBuilt) {
    const auto layer =
        layerOf(R"(<item type="nonsense" id="a"/><item type="game" gamemodule="no.such" id="b"/>
                                  <item type="image" id="c">missing.png</item>
                                  <item type="spineobject" id="d" skeletonfile="no.json" atlasfile="" imagespath=""/>)" +
                image("good"));
    // One error for each broken item, in document order. The patterns also fix what a message must
    // name: the id, and the test file or the path that was tried.
    EXPECT_THAT(takeErrors(), ElementsAre(ContainsRegex(R"(label.*id="a".*test.xml.*nonsense)"),
                                          ContainsRegex(R"(id="b".*no.such)"),
                                          ContainsRegex(R"(id="c".*books/test/missing.png)"),
                                          HasSubstr("[SPINE] - File not found")));
    EXPECT_EQ(layer.pDisplayGroup->children().size(), 1u);
    // Looking up an item that failed to build throws and names both the id and the file, so a
    // caller gets no null to test for.
    EXPECT_THAT([&] { layer.group("c"); }, ThrowsMessage<Error>(ContainsRegex(R"("c".*test.xml)")));
    EXPECT_THAT([&] { layer.item<GroupItem>("good"); }, ThrowsMessage<Error>(HasSubstr("wrong type")));
}

TEST_F(Layout, AFileThatCannotBeReadGivesAnErrorAndAnEmptyLayer) {
    // The 50000 groups are nested and never closed, so the reader has to cope with great depth as
    // well as with a missing end.
    std::string deep = "<layer>";
    for (int level = 0; level < 50000; ++level)
        deep += R"(<item type="group">)";
    writeResource("deep.xml", deep);
    writeResource("open.xml", "<layer><item>");
    writeResource("other.xml", "<book/>");
    for (const char* file : {"missing.xml", "open.xml", "other.xml", "deep.xml"}) {
        // The result is dereferenced straight away: even a failed build must return a group, only
        // an empty one.
        EXPECT_TRUE(SceneLayer(app()).buildFromFile(engine().stage(), file, "")->children().empty());
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(Layout, ItemsLiveExactlyAsLongAsTheirGroups) {
    // A weak pointer watches the child without keeping it alive, so expired() shows exactly when
    // the last owner lets go.
    std::weak_ptr<SceneItemAbstract> child;
    Ref<Group> group;
    {
        const auto layer = layerOf(R"(<item type="group">)" + image("child") + "</item>");
        child = layer.item("child")->shared_from_this();
        group = layer.pDisplayGroup;
    }
    // The layer object is gone by now, yet the child lives on, because its display group is still
    // on the stage. Discarding that group is what ends it.
    step();
    EXPECT_FALSE(child.expired());
    group.discard();
    step();
    EXPECT_TRUE(child.expired());
}

TEST_F(Layout, ClonesAndDestroysSingleItems) {
    auto layer = layerOf(image("a", R"(left="10" top="20")"));
    // The third argument replaces the x position, while y stays 20 as in the source item.
    EXPECT_EQ(layer.clone("a", "b", 300)->pDisplayGroup->position, Vec2(300, 20));
    EXPECT_FALSE(layer.clone("nobody", "c"));
    layer.destroyItemById("a");
    EXPECT_FALSE(shows("a"));
    EXPECT_TRUE(shows("b"));
}

TEST_F(Layout, ALoneObjectIgnoresTheSideBarsAndItsSkeletonEndsWithTheScene) {
    options.screen = kScreen2x1;
    const auto group = newObjectFromXML(app(), element(R"(
        <item type="group" fromdeviceleft="20" top="0">
          <item type="spineobject" skeletonfile="submenudad.json" atlasfile="submenudad.atlas" imagespath=""/>
        </item>)"),
                                        "resource/common/characters/", engine().stage())
                           .as<GroupItem>();
    EXPECT_EQ(group->pId, "id");
    // Unlike an item in a layer, which lands at 104 on this screen, a lone object is measured from
    // the real screen edge: 20 less the 84 of the side bar gives -64.
    EXPECT_EQ(group->pDisplayGroup->position.x, 20 - 84);
    EXPECT_TRUE(group->pChildren.at(0));
    app().gotoScene(kBookScene);
    // The group item is still held here, but its skeleton child has ended with the scene.
    EXPECT_FALSE(group->pChildren.at(0));
}

} // namespace
} // namespace daybook
