// An element of an XML document, with typed access to its attributes. It is a handle: pass and keep it by
// value; copies share the element. A node that was not found is false and reads as empty, so lookups chain:
// `root.child("config").child("music").text()`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daybook {

/// The finite number that `text` spells, blanks around it allowed.
std::optional<double> toNumber(std::string_view text);

class XmlNode {
public:
    struct Property {
        std::string name;
        std::string value;
    };

    /// No node.
    XmlNode() = default;
    /// A new element; a document's root has the empty name. `file` is only for error messages.
    static XmlNode newNode(std::string name, std::string file = {});

    explicit operator bool() const { return pElement != nullptr; }
    bool operator==(const XmlNode&) const = default;

    const std::string& name() const;
    /// The element's text, untrimmed, if it has any.
    const std::optional<std::string>& value() const;
    /// The same, empty when there is none.
    std::string text() const;
    /// For error messages: `<item id="ball"> in books/day/toys.xml`.
    std::string describe() const;

    /// The first child of that name, or no node.
    XmlNode child(std::string_view name) const;
    XmlNode requireChild(std::string_view name) const;
    /// In document order. They are copies, so `for (XmlNode n : root.child("a").children("b"))` is safe.
    std::vector<XmlNode> children() const;
    std::vector<XmlNode> children(std::string_view name) const;
    int numChildren() const;

    /// Attributes. Each `require...` throws an Error that names the attribute, the element and the file.
    bool has(std::string_view name) const;
    std::optional<std::string> attribute(std::string_view name) const;
    std::string attribute(std::string_view name, std::string_view fallback) const;
    std::string requireAttribute(std::string_view name) const;
    /// An attribute that is not a number counts as absent.
    std::optional<double> number(std::string_view name) const;
    double number(std::string_view name, double fallback) const;
    double requireNumber(std::string_view name) const;
    std::optional<int> integer(std::string_view name) const;
    int integer(std::string_view name, int fallback) const;
    int requireInteger(std::string_view name) const;
    /// True for "1" and "true", false for any other text.
    bool flag(std::string_view name, bool fallback = false) const;
    /// Every value of an attribute that is repeated in its tag; the accessors above read the first.
    std::vector<std::string> attributes(std::string_view name) const;
    std::vector<Property> properties() const;
    int numProperties() const;

    void setName(std::string name);
    void setValue(std::optional<std::string> value);
    void appendValue(std::string_view text);
    void addChild(XmlNode child);
    void removeChild(const XmlNode& child);
    void addProperty(std::string name, std::string value);
    /// Replaces the attribute's value, or adds the attribute.
    void setProperty(std::string name, std::string value);
    /// The first attribute of that name is no longer listed or written, but stays readable.
    void removeProperty(std::string_view name);

private:
    struct Element;

    const Element& read() const;
    Element& edit();

    std::shared_ptr<Element> pElement;
};

} // namespace daybook
