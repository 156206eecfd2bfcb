// Every XML file: the reader, the typed attributes, and the writer, whose text has to read back as it was.
#include "core/libs/xmltext.hpp"
#include "fuzzing.hpp"

#include <cstdlib>

namespace daybook {
namespace {

void useAll(const XmlNode& node) {
    for (const XmlNode::Property& property : node.properties()) {
        node.number(property.name);
        node.integer(property.name);
        node.flag(property.name);
        node.attributes(property.name);
    }
    toNumber(node.text());
    for (const XmlNode& child : node.children())
        useAll(child);
}

} // namespace

void fuzzOne(std::string_view input) {
    XmlNode root;
    try {
        root = ParseXmlText(input, "fuzzed.xml", [](const std::string&) {});
    } catch (const Error&) {
        return;
    }
    useAll(root);
    const std::string written = toString(root);
    if (toString(ParseXmlText(written)) != written)
        std::abort();
}

} // namespace daybook
