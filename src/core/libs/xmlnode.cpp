/*
 * Keeps an XML tree in shared elements that the handles point to, so a change through one copy
 * shows in the others. Reading goes through `read()`, which puts an empty element in place of a
 * missing one; changing goes through `edit()`, which throws instead. Numbers are parsed from
 * attribute text by `toNumber`: the plain accessors turn absent or unfit text into nothing or the
 * fallback, the `require` ones into an error that `describe()` completes.
 */
#include "core/libs/xmlnode.hpp"

#include "engine/base/error.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace daybook {

std::optional<double> toNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos)
        return std::nullopt;
    // Some character is not blank, as `first` was found, so the search from the end succeeds too.
    text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    if (text.starts_with('+'))
        text.remove_prefix(1);

    // A decimal number and nothing else: strtod alone would also take blanks, a second sign and hexadecimal.
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    // The first character has to be a digit or a point, which also keeps out the words "inf" and
    // "nan" that strtod knows.
    if (digits.empty() ||
        !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.') ||
        digits.starts_with("0x") || digits.starts_with("0X"))
        return std::nullopt;
    // strtod needs a terminating zero, which a view does not promise.
    const std::string whole(text);
    char* end = nullptr;
    const double number = std::strtod(whole.c_str(), &end);
    // Stopping early means that something follows the number, as in "12px". The second test
    // refuses numbers too big for a double, such as "1e999", which come back infinite.
    if (end != whole.c_str() + whole.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

struct XmlNode::Element {
    struct Attribute : Property {
        // False once the attribute is removed. It stays in the list, so lookups by name still find
        // it, while `properties()` leaves it out.
        bool listed = true;
    };

    std::string name;
    std::string file;
    // No value and an empty one differ: without children, `toString` writes the first as `<a />`
    // and the second as `<a></a>`.
    std::optional<std::string> value;
    std::vector<XmlNode> children;
    std::vector<Attribute> attributes;
};

XmlNode XmlNode::newNode(std::string name, std::string file) {
    XmlNode node;
    node.pElement = std::make_shared<Element>(Element{.name = std::move(name), .file = std::move(file)});
    return node;
}

// One constant empty element serves all missing nodes. As it is static, the references that
// `name()` and `value()` return from it stay valid.
const XmlNode::Element& XmlNode::read() const {
    static const Element kNothing;
    return pElement ? *pElement : kNothing;
}

XmlNode::Element& XmlNode::edit() {
    if (!pElement)
        throw Error("An XML element that does not exist cannot be changed");
    return *pElement;
}

const std::string& XmlNode::name() const {
    return read().name;
}

const std::optional<std::string>& XmlNode::value() const {
    return read().value;
}

std::string XmlNode::text() const {
    return value().value_or("");
}

std::string XmlNode::describe() const {
    if (!pElement)
        return "a missing element";
    const std::string id = has("id") ? fmt::format(" id=\"{}\"", *attribute("id")) : "";
    const std::string element = name().empty() ? "the document" : fmt::format("<{}{}>", name(), id);
    return pElement->file.empty() ? element : fmt::format("{} in {}", element, pElement->file);
}

XmlNode XmlNode::child(std::string_view name) const {
    const auto found = std::find_if(read().children.begin(), read().children.end(),
                                    [&](const XmlNode& child) { return child.name() == name; });
    return found == read().children.end() ? XmlNode{} : *found;
}

XmlNode XmlNode::requireChild(std::string_view name) const {
    if (XmlNode found = child(name))
        return found;
    throw Error("No <{}> in {}", name, describe());
}

// Copies the handles, not the elements. The node's own list may change while a caller loops over
// the result, and a change made to a child there shows in the tree.
std::vector<XmlNode> XmlNode::children() const {
    return read().children;
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> named;
    for (const XmlNode& child : read().children)
        if (child.name() == name)
            named.push_back(child);
    return named;
}

int XmlNode::numChildren() const {
    return static_cast<int>(read().children.size());
}

bool XmlNode::has(std::string_view name) const {
    return attribute(name).has_value();
}

std::optional<std::string> XmlNode::attribute(std::string_view name) const {
    for (const Property& property : read().attributes)
        if (property.name == name)
            return property.value;
    return std::nullopt;
}

std::string XmlNode::attribute(std::string_view name, std::string_view fallback) const {
    return attribute(name).value_or(std::string(fallback));
}

std::string XmlNode::requireAttribute(std::string_view name) const {
    if (auto found = attribute(name))
        return *found;
    throw Error("No attribute \"{}\" on {}", name, describe());
}

// An absent attribute is read as empty text, which is no number, so both cases give nothing.
std::optional<double> XmlNode::number(std::string_view name) const {
    return toNumber(attribute(name, ""));
}

double XmlNode::number(std::string_view name, double fallback) const {
    return number(name).value_or(fallback);
}

double XmlNode::requireNumber(std::string_view name) const {
    if (const auto found = toNumber(requireAttribute(name)))
        return *found;
    throw Error("Attribute \"{}\" on {} is not a number", name, describe());
}

std::optional<int> XmlNode::integer(std::string_view name) const {
    const auto found = number(name);
    // Checked before the cast, which is undefined for a number that an int cannot hold. The test
    // is on the size alone, so -2147483648 is refused as well.
    if (!found || std::abs(*found) > std::numeric_limits<int>::max())
        return std::nullopt;
    // The cast cuts the fraction off towards zero: "2.9" gives 2 and "-2.9" gives -2.
    return static_cast<int>(*found);
}

int XmlNode::integer(std::string_view name, int fallback) const {
    return integer(name).value_or(fallback);
}

int XmlNode::requireInteger(std::string_view name) const {
    // Called for its errors alone: it throws when the attribute is absent or no number, so what
    // fails after it can only be the size.
    requireNumber(name);
    if (const auto found = integer(name))
        return *found;
    throw Error("Attribute \"{}\" on {} is too large", name, describe());
}

// The fallback is for an absent attribute only; an empty one is false even if the fallback is
// true.
bool XmlNode::flag(std::string_view name, bool fallback) const {
    const auto found = attribute(name);
    return found ? *found == "1" || *found == "true" : fallback;
}

// Includes values that `removeProperty` has taken off the list, unlike `properties()`.
std::vector<std::string> XmlNode::attributes(std::string_view name) const {
    std::vector<std::string> values;
    for (const Property& property : read().attributes)
        if (property.name == name)
            values.push_back(property.value);
    return values;
}

std::vector<XmlNode::Property> XmlNode::properties() const {
    std::vector<Property> listed;
    for (const Element::Attribute& attribute : read().attributes)
        if (attribute.listed)
            listed.push_back(attribute);
    return listed;
}

int XmlNode::numProperties() const {
    return static_cast<int>(properties().size());
}

void XmlNode::setName(std::string name) {
    edit().name = std::move(name);
}

void XmlNode::setValue(std::optional<std::string> value) {
    edit().value = std::move(value);
}

void XmlNode::appendValue(std::string_view text) {
    std::optional<std::string>& value = edit().value;
    if (!value)
        value.emplace();
    *value += text;
}

// The child is shared, not copied. It must not be this node or one that contains it: the tree
// would then hold itself, and writing it would never end.
void XmlNode::addChild(XmlNode child) {
    edit().children.push_back(std::move(child));
}

// Handles are equal when they point to the same element, so a different child with the same name
// and content stays.
void XmlNode::removeChild(const XmlNode& child) {
    std::erase(edit().children, child);
}

// Does not look for the name, so a repeated attribute keeps each of its values in order;
// `attribute()` goes on reading the first.
void XmlNode::addProperty(std::string name, std::string value) {
    edit().attributes.push_back({{std::move(name), std::move(value)}});
}

void XmlNode::setProperty(std::string name, std::string value) {
    const auto found = std::find_if(edit().attributes.begin(), edit().attributes.end(),
                                    [&](const Property& property) { return property.name == name; });
    // The replacement is listed by default, so setting a removed attribute brings it back in its
    // old place.
    if (found == edit().attributes.end())
        addProperty(std::move(name), std::move(value));
    else
        *found = {{std::move(name), std::move(value)}};
}

void XmlNode::removeProperty(std::string_view name) {
    for (Element::Attribute& attribute : edit().attributes) {
        // Skipping unlisted ones lets a second call remove the next attribute of the same name.
        if (attribute.listed && attribute.name == name) {
            attribute.listed = false;
            return;
        }
    }
}

} // namespace daybook
