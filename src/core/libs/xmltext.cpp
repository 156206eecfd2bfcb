/*
 * Converts between XML text and a tree of `XmlNode`. The reader goes from tag to tag with
 * `findTag`, gives the text in between to the innermost open element and keeps the open elements
 * on a stack, whose bottom is the nameless root. Writing walks the tree back, one call deeper for
 * each level. Both directions share the escaping rules below, which have to change together.
 */
#include "core/libs/xmltext.hpp"

#include "engine/base/error.hpp"

#include <algorithm>
#include <charconv>

namespace daybook {
namespace {

// Writing a tree and freeing it both recurse, so the reader limits the depth.
constexpr std::size_t kMaxDepth = 200;
constexpr unsigned kLastCodePoint = 0x10ffff;
constexpr auto npos = std::string_view::npos;

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isNameCharacter(char c) {
    return isLetterOrDigit(c) || c == '_' || c == ':';
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == npos;
}

// Text that was put in is not searched again. `from` must not be empty, or the loop would never
// move on.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; (at = text.find(from)) != npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string bytesOf(unsigned code) {
    const auto lead = [code](unsigned mark, int shift) { return static_cast<char>(mark | code >> shift); };
    const auto tail = [code](int shift) { return static_cast<char>(0x80 | (code >> shift & 0x3f)); };
    // Up to 0xff a reference stands for one byte, not for a character in UTF-8. `ToXmlString`
    // relies on this: it writes "é" as `&#xC3;&#xA9;`, and both bytes come back as they were.
    if (code <= 0xff)
        return {static_cast<char>(code)};
    if (code < 0x800)
        return {lead(0xc0, 6), tail(0)};
    // Larger codes become UTF-8: 0x20ac gives the bytes e2, 82 and ac.
    if (code < 0x10000)
        return {lead(0xe0, 12), tail(6), tail(0)};
    return {lead(0xf0, 18), tail(12), tail(6), tail(0)};
}

std::string decodeReferences(std::string_view text, std::string_view opening, int base) {
    std::string result;
    for (std::size_t at; (at = text.find(opening)) != npos;) {
        result += text.substr(0, at);
        text.remove_prefix(at + opening.size());

        unsigned code = 0;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), code, base);
        const std::string_view rest = text.substr(end - text.data());
        // A reference without digits or semicolon, or with too large a code, stays as text: its
        // opening is copied and the search goes on right after it.
        if (failure == std::errc{} && code <= kLastCodePoint && rest.starts_with(';')) {
            result += bytesOf(code);
            text = rest.substr(1);
        } else {
            result += opening;
        }
    }
    return result.append(text);
}

std::string escapeMarkup(std::string_view text) {
    // The ampersand has to be first; later it would also escape those that the other replacements
    // bring in.
    std::string escaped = replaceAll(text, "&", "&amp;");
    escaped = replaceAll(escaped, "<", "&lt;");
    // `findTag` ends a tag at the first '>', even between quotes, so attribute values need this
    // one as well.
    escaped = replaceAll(escaped, ">", "&gt;");
    return replaceAll(escaped, "\"", "&quot;");
}

struct Tag {
    enum class Kind { Start, End, Empty };

    Kind kind;
    std::string_view name;
    std::string_view attributes;
    std::size_t begin;
    std::size_t end;
};

// Finds the next tag at or after `from`. The views in the result point into `text`, and `begin`
// and `end` are offsets in it, `end` just past the '>'.
std::optional<Tag> findTag(std::string_view text, std::size_t from) {
    for (std::size_t begin = text.find('<', from); begin != npos; begin = text.find('<', begin + 1)) {
        const bool closes = text.substr(begin).starts_with("</");
        const std::string_view rest = text.substr(begin + (closes ? 2 : 1));
        const std::string_view name =
            rest.substr(0, std::find_if_not(rest.begin(), rest.end(), isNameCharacter) - rest.begin());
        // A '<' without a name after it, as in `<?xml`, is no tag and is left in the text around
        // it.
        if (name.empty())
            continue;
        // With no '>' from here on, a later '<' could not be completed either, so the search
        // stops.
        const std::size_t length = rest.find('>');
        if (length == npos)
            break;

        Tag tag{closes ? Tag::Kind::End : Tag::Kind::Start, name,
                rest.substr(name.size(), length - name.size()), begin,
                text.size() - rest.size() + length + 1};
        // In `<a b='1'/>` the attributes are cut as ` b='1'/`; the slash marks the empty element
        // and must go.
        if (tag.attributes.ends_with('/')) {
            tag.kind = Tag::Kind::Empty;
            tag.attributes.remove_suffix(1);
        }
        return tag;
    }
    return std::nullopt;
}

// Holds references to the file name and the warning function, so it must not outlive the call that
// made it.
class Reader {
public:
    Reader(const std::string& file, const XmlWarning& warn) : pFile(file), pWarn(warn) {}

    XmlNode read(std::string_view text) {
        while (const auto tag = findTag(text, pPosition)) {
            const std::string_view run = text.substr(pPosition, tag->begin - pPosition);
            // Indentation between tags is dropped here, but a run with any other character is kept
            // with its blanks. Runs split by child elements are joined into one value, so their
            // places among the children are lost.
            if (!isBlank(run))
                pOpen.back().appendValue(FromXmlString(run));
            if (tag->kind == Tag::Kind::End)
                close(tag->name);
            else
                open(*tag);
            pPosition = tag->end;
        }
        if (pOpen.size() > 1)
            throw Error("XmlParser: unclosed {}", pOpen.back().name());
        return pOpen.front();
    }

private:
    void open(const Tag& tag) {
        XmlNode node = XmlNode::newNode(std::string(tag.name), pFile);
        ParseArgs(node, tag.attributes);
        // The parent and the stack share the element, so what is read into it later appears in the
        // tree.
        pOpen.back().addChild(node);
        if (tag.kind == Tag::Kind::Empty)
            return;
        // The root counts as one, so 200 elements may be open inside each other. An empty element
        // has returned already, as it opens no level.
        if (pOpen.size() > kMaxDepth)
            throw Error("XmlParser: nested too deeply at {}", tag.name);
        pOpen.push_back(node);
    }

    void close(std::string_view name) {
        if (pOpen.size() == 1)
            throw Error("XmlParser: nothing to close with {}", name);
        // A wrong name is only reported, if there is a function to report to; the innermost
        // element is closed all the same.
        if (pOpen.back().name() != name && pWarn) {
            pWarn(fmt::format("XMLError \t{}", name));
            // `pPosition` still stands after the previous tag, so for `<a>x</b>` the character
            // reported is 4, the "x".
            pWarn(fmt::format("XmlParser: trying to close \t{}\t with \t{}\tat character\t{}",
                              pOpen.back().name(), name, pPosition + 1));
        }
        pOpen.pop_back();
    }

    const std::string& pFile;
    const XmlWarning& pWarn;
    std::vector<XmlNode> pOpen{XmlNode::newNode("", pFile)};
    std::size_t pPosition = 0;
};

void writeElement(std::string& out, const XmlNode& node, int depth);

/// White space after an element's text would be read back as part of it, so the first child follows at once.
void writeChildren(std::string& out, const XmlNode& node, int depth, bool afterText) {
    for (const XmlNode& child : node.children()) {
        if (!afterText)
            out.append(depth, '\t');
        // Each element ends with a line break, so the children after the first can be indented
        // even when text came before.
        writeElement(out, child, depth);
        afterText = false;
    }
}

void writeElement(std::string& out, const XmlNode& node, int depth) {
    out += '<' + node.name();
    for (const auto& [name, value] : node.properties())
        out += fmt::format(" {}=\"{}\"", name, escapeMarkup(value));
    // Only an element with neither value nor children is written as one tag; an empty value is
    // enough for a pair.
    if (!node.value() && node.numChildren() == 0) {
        out += " />\n";
        return;
    }
    out += '>' + (node.value() ? escapeMarkup(*node.value()) : "\n");
    if (node.numChildren() > 0) {
        writeChildren(out, node, depth + 1, node.value().has_value());
        out.append(depth, '\t');
    }
    out += "</" + node.name() + ">\n";
}

} // namespace

XmlNode ParseXmlText(std::string_view text, const std::string& file, const XmlWarning& warn) {
    return Reader(file, warn).read(text);
}

void ParseArgs(XmlNode& node, std::string_view text) {
    for (std::size_t equals; (equals = text.find('=')) != npos;) {
        std::size_t start = equals;
        while (start > 0 && isLetterOrDigit(text[start - 1]))
            --start;
        // The name is the run of letters and digits that touches the '='. With a blank in between
        // it is empty, and the pair is passed over.
        const std::string_view name = text.substr(start, equals - start);
        text.remove_prefix(equals + 1);

        if (name.empty() || !(text.starts_with('"') || text.starts_with('\'')))
            continue;
        // The value ends at the quote that opened it, so the other kind may stand inside. Without
        // a closing quote nothing is added, and the search goes on at the next '='.
        if (const std::size_t end = text.find(text.front(), 1); end != npos) {
            node.addProperty(std::string(name), FromXmlString(text.substr(1, end - 1)));
            text.remove_prefix(end + 1);
        }
    }
}

std::string FromXmlString(std::string_view text) {
    if (text.find('&') == npos)
        return std::string(text);
    std::string decoded = decodeReferences(decodeReferences(text, "&#x", 16), "&#", 10);
    decoded = replaceAll(decoded, "&quot;", "\"");
    decoded = replaceAll(decoded, "&apos;", "'");
    decoded = replaceAll(decoded, "&gt;", ">");
    decoded = replaceAll(decoded, "&lt;", "<");
    // Comes last, so that `&amp;lt;` ends as the text `&lt;` and not as "<".
    return replaceAll(decoded, "&amp;", "&");
}

std::string ToXmlString(std::string_view text) {
    std::string escaped;
    // The byte has to be unsigned: as a negative char, one above 0x7f would not be written as two
    // hexadecimal digits.
    for (const unsigned char byte : escapeMarkup(text)) {
        if (byte == '\t' || (byte >= ' ' && byte <= '~'))
            escaped += static_cast<char>(byte);
        else
            escaped += fmt::format("&#x{:X};", byte);
    }
    return escaped;
}

std::string toString(const XmlNode& node) {
    std::string out = "<?xml version=\"1.0\"?>\n";
    // The root has no tag of its own, so only its children are written, one tab in. Its value is
    // left out, which is where the reader puts a `<?xml` line, so that line is not doubled.
    if (node.name().empty())
        writeChildren(out, node, 1, false);
    else
        writeElement(out, node, 0);
    return out;
}

} // namespace daybook
