/*
 * Copies an SVG element into markup that stands by itself, and frames it as a drawing with a size
 * in pixels. isolate and borrow each use a fresh Inliner: writing an element renames its ids and
 * classes and queues whatever it refers to, and the queue is then written out as definitions.
 * These must be written after the markup, though they stand before it in the result. framed and
 * drawingOf add the box and the size, and svg wraps it all into a document.
 */
#include "drawing.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

namespace daybook::bake {
namespace {

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Writes elements out again and gathers what they refer to. The ids and classes of each file get a prefix of
// their own, so that two files may use the same names.
class Inliner {
public:
    explicit Inliner(const Content& content) : pContent(content) {}

    // Wraps the element in one group for each ancestor, from the inside out, so that it keeps
    // their styles and transforms without their other children. A root has no parent and becomes a
    // group itself.
    std::string inPlace(const Document& document, const Element& element) {
        std::string markup = element.parent ? write(document, element) : asGroup(document, element, {});
        for (const Element* outer = element.parent; outer; outer = outer->parent)
            markup = asGroup(document, *outer, markup);
        return markup;
    }

    // Queues the element that "#id" or "file#id" names, and returns its new name.
    std::string refer(const Document& from, const std::string& reference) {
        // If toys.svg is the first document met, "toys.svg#ball" becomes "#f0-ball". A reference
        // without a hash is returned as it stands.
        const size_t hash = reference.find('#');
        if (hash == reference.npos)
            return reference;
        const Document& document = hash == 0 ? from : pContent.document(reference.substr(0, hash));
        const auto target = document.ids.find(reference.substr(hash + 1));
        if (target == document.ids.end())
            throw Error("{} has no id \"{}\"", document.source.string(), reference.substr(hash + 1));
        const std::string name = "#" + prefix(document) + target->first;
        need(document, *target->second);
        return name;
    }

    std::string definitions() {
        std::string markup;
        // Writing one definition may queue more.
        for (size_t i = 0; i < pNeeded.size(); ++i) {
            // A copy of the pair, not a reference: write may append to pNeeded and so move its
            // storage.
            const auto [document, element] = pNeeded[i];
            markup += write(*document, *element);
        }
        return "<defs>" + markup + "</defs>";
    }

private:
    // Each element is queued once, which also ends the loop when two elements refer to each other.
    void need(const Document& document, const Element& element) {
        if (pSeen.insert(&element).second)
            pNeeded.emplace_back(&document, &element);
    }

    // The first use of a document also queues its style sheets, since their rules may apply to
    // whatever is written from it. The numbers follow the order of first use: f0-, f1- and so on.
    std::string prefix(const Document& document) {
        const auto [entry, isNew] = pPrefixes.try_emplace(&document, fmt::format("f{}-", pPrefixes.size()));
        if (isNew)
            for (const Element* style : document.styles)
                need(document, *style);
        return entry->second;
    }

    // Turns url(#glow) into url(#f0-glow). Quotes around the reference count as separators and are
    // not written back.
    std::string withUrls(const Document& document, std::string text) {
        constexpr std::string_view kOpening = "url(";
        for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
            at += kOpening.size();
            const size_t length = text.find(')', at) - at;
            for (const std::string& reference : split(text.substr(at, length), "'\""))
                text.replace(at, length, refer(document, reference));
        }
        return text;
    }

    // Prefixes names in selectors only: .hat{fill:#fff} becomes .f0-hat{fill:#fff}, where the
    // colour inside the braces keeps its hash.
    std::string styleSheet(const Document& document, std::string_view text) {
        std::string sheet;
        bool inSelector = true;
        for (const char letter : text) {
            sheet += letter;
            if (letter == '{' || letter == '}')
                inSelector = letter == '}';
            else if (inSelector && (letter == '.' || letter == '#'))
                sheet += prefix(document);
        }
        return withUrls(document, sheet);
    }

    // References, ids and classes must all take the same prefix, or links and style rules would
    // miss their targets.
    std::string attribute(const Document& document, const std::string& key, const std::string& value) {
        std::string written;
        if (key == "href")
            written = refer(document, value);
        else if (key == "id")
            written = prefix(document) + value;
        else if (key == "class")
            for (const std::string& name : split(value, " "))
                written += prefix(document) + name + " ";
        else
            written = withUrls(document, value);
        return fmt::format(" {}=\"{}\"", key == "space" ? "xml:space" : key, escapeXml(written));
    }

    // A child without a name is a run of text. It is kept in style sheets and text elements and
    // dropped elsewhere, so indentation between shapes does not reach the markup.
    std::string inside(const Document& document, const Element& element) {
        const bool holdsText = isOneOf(element.name, {"text", "tspan", "textPath"});
        std::string markup;
        for (const Element& child : element.children) {
            if (!child.name.empty())
                markup += write(document, child);
            else if (element.name == "style")
                markup += escapeXml(styleSheet(document, child.text));
            else if (holdsText)
                markup += escapeXml(child.text);
        }
        return markup;
    }

    std::string write(const Document& document, const Element& element) {
        // Called for its side effect: an element without ids or classes may still be styled by the
        // document's sheets.
        prefix(document);
        std::string markup = "<" + element.name;
        for (const auto& [key, value] : element.attributes)
            if (!key.starts_with("data-"))
                markup += attribute(document, key, value);
        return markup + ">" + inside(document, element) + "</" + element.name + ">";
    }

    // A group with the element's styles and transform, around `inner` or else around its own children.
    std::string asGroup(const Document& document, const Element& element, std::optional<std::string> inner) {
        std::string markup = "<g";
        for (const auto& [key, value] : element.attributes)
            if (!key.starts_with("data-") && !isOneOf(key, {"id", "viewBox", "width", "height"}))
                markup += attribute(document, key, value);
        return markup + ">" + (inner ? *inner : inside(document, element)) + "</g>";
    }

    const Content& pContent;
    std::map<const Document*, std::string> pPrefixes;
    std::vector<std::pair<const Document*, const Element*>> pNeeded;
    std::set<const Element*> pSeen;
};

// 12.5 becomes 13, and 0.3 becomes 1, since an image needs at least one pixel.
int toPixels(double length) {
    return std::max(1, int(std::lround(length)));
}

} // namespace

std::string Drawing::svg() const {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
        R"(preserveAspectRatio="none" font-family="Andika">{}</svg>)",
        width, height, box.x, box.y, box.width, box.height, markup);
}

Box parseBox(std::string_view text) {
    const std::vector<double> numbers = parseNumbers(text);
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0)
        throw Error("the box \"{}\" is not \"x y width height\"", text);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string isolate(const Content& content, const Document& document, const Element& element) {
    Inliner inliner(content);
    const std::string markup = inliner.inPlace(document, element);
    return inliner.definitions() + markup;
}

// The reference has to name its file: a bare "#ball" would be looked up in the empty document
// passed here, and throw.
std::string borrow(const Content& content, const std::string& reference) {
    Inliner inliner(content);
    const std::string name = inliner.refer({}, reference);
    return fmt::format("{}<use href=\"{}\"/>", inliner.definitions(), escapeXml(name));
}

Drawing framed(std::string markup, Box box, double scale) {
    return {std::move(markup), box, toPixels(box.width * scale), toPixels(box.height * scale)};
}

// The frame's data-box goes before the viewBox of the whole document. data-size changes only the
// pixels: a box of 10 by 10 with "40 20" is stretched 4 times across and twice down.
Drawing drawingOf(const Content& content, const Document& document, const Element& element,
                  const Element& frame) {
    const std::string viewBox = document.root.attribute("viewBox").value_or("");
    Drawing drawing =
        framed(isolate(content, document, element), parseBox(frame.attribute("data-box").value_or(viewBox)));
    if (const auto text = frame.attribute("data-size")) {
        const std::vector<double> size = parseNumbers(*text);
        if (size.size() != 2 || size[0] <= 0 || size[1] <= 0)
            throw Error("the size \"{}\" is not \"width height\"", *text);
        drawing.width = toPixels(size[0]);
        drawing.height = toPixels(size[1]);
    }
    return drawing;
}

} // namespace daybook::bake
