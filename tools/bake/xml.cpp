/*
 * Parses a file with libxml2 and copies the nodes into a tree of Elements that no longer needs the
 * parser's document. readXml() reports faults and hands the root to convert(), which works its way
 * down. Text becomes a child without a name, which elements() leaves out, and visit() with it.
 */
#include "xml.hpp"

#include <libxml/parser.h>

#include <memory>

namespace daybook::bake {
namespace {

std::string toString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

void convert(const xmlNode& node, Element& element) {
    if (node.type != XML_ELEMENT_NODE) {
        element.text = toString(node.content);
        return;
    }
    element.name = toString(node.name);
    element.line = xmlGetLineNo(&node);
    // An attribute with an empty value has no child node, and is kept as an empty string.
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next)
        element.attributes[toString(attribute->name)] =
            attribute->children ? toString(attribute->children->content) : "";

    std::vector<const xmlNode*> kept;
    for (const xmlNode* child = node.children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE || child->type == XML_TEXT_NODE)
            kept.push_back(child);
    // All children are made before any is filled. Growing the vector later could move them, and
    // the parent pointers of their own children would then point at the old places.
    element.children.resize(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        element.children[i].parent = &element;
        convert(*kept[i], element.children[i]);
    }
}

} // namespace

std::optional<std::string> Element::attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

std::vector<const Element*> Element::elements() const {
    std::vector<const Element*> found;
    for (const Element& child : children)
        if (!child.name.empty())
            found.push_back(&child);
    return found;
}

// A parent comes before its children. Runs of text are never passed to `visitor`.
void Element::visit(const std::function<void(const Element&)>& visitor) const {
    visitor(*this);
    for (const Element* child : elements())
        child->visit(visitor);
}

void readXml(const fs::path& file, Element& root) {
    // NOCDATA turns CDATA sections into plain text nodes, which convert() would otherwise drop.
    // The parser itself stays silent, since its error goes into the exception below.
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const std::string text = readFile(file);
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr, kOptions), xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        throw Error("line {} of {}: {}", error ? error->line : 1, file.filename().string(),
                    trim(error ? error->message : "the file is empty"));
    }
    convert(*xmlDocGetRootElement(document.get()), root);
}

// The single quote is left as it is, so an attribute value made with this must stand in double
// quotes.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += letter;
        }
    }
    return escaped;
}

} // namespace daybook::bake
