/*
 * Searches the .xml and .lan files under the resources for translation nodes at any depth and asks
 * the text font whether it has the glyphs for each one's text.
 */
#include "core/libs/xmltext.hpp"
#include "engine/render/font.hpp"
#include "engine/system/program.hpp"
#include "support/apptest.hpp"

#include <filesystem>

namespace daybook {
namespace {

using Lettering = AppTest;

void collectTranslations(const XmlNode& node, std::vector<XmlNode>& found) {
    if (node.name() == "translation")
        found.push_back(node);
    for (const XmlNode& child : node.children())
        collectTranslations(child, found);
}

TEST_F(Lettering, TheFontHasEveryLetterOfEveryTranslation) {
    const Font font(engine().files(), "resource/fonts/text.ttf");
    // A font that said yes to everything would make the checks below worthless, so one character
    // has to be missing.
    ASSERT_FALSE(font.hasGlyphsFor("猫"));

    const std::filesystem::path root = findResources();
    std::vector<XmlNode> translations;
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(root))
        if (file.extension() == ".xml" || file.extension() == ".lan") {
            const std::string name = file.lexically_relative(root);
            collectTranslations(ParseXmlText(engine().files().read(name).value(), name), translations);
        }
    // Had the search found next to nothing, the loop below would pass without checking.
    ASSERT_GT(translations.size(), 100);
    for (const XmlNode& translation : translations)
        EXPECT_TRUE(font.hasGlyphsFor(translation.text())) << translation.text() << translation.describe();
}

} // namespace
} // namespace daybook
