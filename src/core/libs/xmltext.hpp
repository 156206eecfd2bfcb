// XML text to a tree of XmlNode and back. The reader is small and permissive: it knows tags, attributes,
// text, the five named entities and numeric references. Declarations and comments are plain text to it, so
// a tag inside a comment is a real element, and a ">" inside an attribute must be written "&gt;".
#pragma once

#include "core/libs/xmlnode.hpp"

#include <functional>

namespace daybook {

/// Receives the lines that report an end tag with the wrong name, after which reading goes on.
using XmlWarning = std::function<void(const std::string& line)>;

/// Returns a nameless root whose children are the top-level elements. Throws an Error, naming `file` when
/// one is given, on an end tag with nothing open, an element left open, or absurdly deep nesting.
XmlNode ParseXmlText(std::string_view text, const std::string& file = {}, const XmlWarning& warn = {});

/// Adds the attributes found in the part of a tag that follows its name.
void ParseArgs(XmlNode& node, std::string_view text);

/// Decodes references and entities. A reference up to 255 is that byte; a larger one becomes UTF-8.
std::string FromXmlString(std::string_view text);

/// Escapes markup and every byte that is not printable ASCII or a tab.
std::string ToXmlString(std::string_view text);

/// The document, with its declaration line, of `node` and everything under it.
std::string toString(const XmlNode& node);

} // namespace daybook
