/*
 * Fixes the behaviour of the XML reader and writer, including where they differ from a strict
 * parser. Text is parsed into a tree of XmlNode values under a nameless root, queried by
 * attribute, child and text, and written back with toString. Broken structure is either reported
 * to a callback and patched up or thrown as an Error, depending on whether the elements still come
 * out balanced.
 */
#include "core/libs/xmltext.hpp"

#include "engine/base/error.hpp"

#include <gmock/gmock.h>

namespace daybook {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(XmlText, ReadsAttributesChildrenAndUntrimmedText) {
    const XmlNode root = ParseXmlText(R"(<?xml version="1.0"?>
<a x="1" y='say "hi"' x="2" data-id="7" loose = "no"> p <b/> q <!-- <c id="ghost"/> --><b>  </b></a>tail)");
    const XmlNode a = root.child("a");

    // The declaration is ordinary text of the root, and so is the line break after it. The
    // unclosed tail after the last element is not kept.
    EXPECT_EQ(root.text(), "<?xml version=\"1.0\"?>\n");
    EXPECT_THAT(a.attributes("x"), ElementsAre("1", "2"));
    EXPECT_EQ(a.attribute("y"), "say \"hi\"");
    // data-id is found under id: the part before the hyphen is not in the name.
    EXPECT_EQ(a.attribute("id"), "7");
    EXPECT_FALSE(a.has("loose"));
    // Comments are not recognised. Their marks stay in the text, the element inside becomes a real
    // child, and the text pieces around children are joined untrimmed.
    EXPECT_EQ(a.text(), " p  q <!--  -->");
    EXPECT_EQ(a.child("c").attribute("id"), "ghost");
    ASSERT_EQ(a.children("b").size(), 2u);
    EXPECT_FALSE(a.children("b")[1].value());
}

TEST(XmlText, AWrongEndTagIsReportedAndClosesTheInnermostElement) {
    std::vector<std::string> lines;
    const XmlNode root = ParseXmlText("<a><b></a></b>", "", [&](const auto& line) { lines.push_back(line); });

    EXPECT_TRUE(root.child("a").child("b"));
    ASSERT_EQ(lines.size(), 4u);
    // Positions count from 1: <a> and <b> fill characters 1 to 6, so the wrong end tag starts at
    // 7. It closes b, which leaves </b> to close a.
    EXPECT_EQ(lines[1], "XmlParser: trying to close \tb\t with \ta\tat character\t7");
}

TEST(XmlText, BrokenDocumentsAreErrorsThatNameTheElement) {
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<g>";
    const std::pair<std::string, const char*> cases[] = {
        {"</a>", "XmlParser: nothing to close with a"},
        {"<a><b></a>", "XmlParser: unclosed a"},
        {"<a><b x='", "XmlParser: unclosed a"},
        {deep, "XmlParser: nested too deeply at g"},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&] { ParseXmlText(broken.first, "f.xml"); }, ThrowsMessage<Error>(StrEq(broken.second)));
}

TEST(XmlText, DecodesReferencesBeforeEntitiesAndAmpersandsLast) {
    const std::pair<const char*, const char*> cases[] = {
        {"&#38;lt;", "<"},
        {"&amp;lt;", "&lt;"},
        {"&nbsp;", "&nbsp;"},
        {"&#xC3;&#xA9;&#x416;&#8364;", "éЖ€"},
        {"&quot;&apos;&gt;", "\"'>"},
        {"&#;&#12&#99999999999;&#", "&#;&#12&#99999999999;&#"},
    };
    for (const auto& [encoded, decoded] : cases)
        EXPECT_EQ(FromXmlString(encoded), decoded);
    EXPECT_EQ(ToXmlString("<é'\t\n&"), "&lt;&#xC3;&#xA9;'\t&#xA;&amp;");
}

TEST(XmlText, WritesOneTabALevel) {
    const XmlNode root = ParseXmlText("<config><language>en</language><g><item id='x'/></g></config>");

    EXPECT_EQ(toString(root.child("config")), "<?xml version=\"1.0\"?>\n<config>\n\t<language>en</language>\n"
                                              "\t<g>\n\t\t<item id=\"x\" />\n\t</g>\n</config>\n");
    // Writing the nameless root puts its children one level down, hence the tab before a.
    EXPECT_EQ(toString(ParseXmlText("<?xml?><a/>")), "<?xml version=\"1.0\"?>\n\t<a />\n");
}

TEST(XmlText, ATreeReadsBackAsItWasWritten) {
    const std::string awkward = "a<b> & \"c\" &lt; &#65; é";
    XmlNode node = XmlNode::newNode("note");
    node.addProperty("title", awkward);
    node.addProperty("draft", "1");
    node.removeProperty("draft");
    node.setValue(awkward);
    node.addChild(XmlNode::newNode("mark"));

    const XmlNode read = ParseXmlText(toString(node)).child("note");
    EXPECT_EQ(read.attribute("title"), awkward);
    EXPECT_EQ(read.text(), awkward);
    EXPECT_TRUE(read.child("mark"));
    EXPECT_FALSE(read.has("draft"));
    // removeProperty keeps the attribute out of the written text, but the node it was called on
    // still answers has with true.
    EXPECT_TRUE(node.has("draft"));
}

TEST(XmlNode, TypedAccessFallsBackOrSaysWhatIsMissing) {
    const XmlNode item =
        ParseXmlText("<item id='ball' x=' -1.5 ' y='12px' big='1e99' n='nan' on='1'/>", "f.xml")
            .child("item");

    EXPECT_EQ(item.number("x"), -1.5);
    EXPECT_EQ(item.number("y", 3), 3);
    EXPECT_FALSE(item.number("n"));
    // 1e99 is a valid number but does not fit an integer.
    EXPECT_FALSE(item.integer("big"));
    EXPECT_TRUE(item.flag("on"));
    // A missing child is an empty node that can be queried further, so a chain ends in the
    // fallback.
    EXPECT_EQ(item.child("no").child("such").attribute("a", "fallback"), "fallback");
    EXPECT_THAT([&] { item.requireNumber("top"); },
                ThrowsMessage<Error>(StrEq("No attribute \"top\" on <item id=\"ball\"> in f.xml")));
    EXPECT_THROW(item.requireNumber("y"), Error);
    EXPECT_THROW(item.requireChild("image"), Error);
}

} // namespace
} // namespace daybook
