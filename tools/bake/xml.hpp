// An XML file as a plain tree.
#pragma once

#include "support.hpp"

#include <map>
#include <optional>

namespace daybook::bake {

// An element or, when it has no name, a run of text. Names carry no namespace: `xlink:href` is "href".
struct Element {
    std::string name;
    std::string text;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Element> children;
    const Element* parent = nullptr;
    long line = 0;

    std::optional<std::string> attribute(std::string_view key) const;

    // The children that are not text.
    std::vector<const Element*> elements() const;

    // Calls `visitor` for this element and all below it, in the order of the file.
    void visit(const std::function<void(const Element&)>& visitor) const;
};

// Fills `root` in place, because its children point back at it.
void readXml(const fs::path& file, Element& root);

std::string escapeXml(std::string_view text);

} // namespace daybook::bake
