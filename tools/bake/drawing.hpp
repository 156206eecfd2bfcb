// Lifts one element out of an SVG source, as a document that needs no other file.
#pragma once

#include "content.hpp"

namespace daybook::bake {

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct Drawing {
    // The inside of an <svg> element. It holds nothing that the drawing does not use, so it changes only
    // when the drawing does.
    std::string markup;
    // The part that is shown, and its size in pixels.
    Box box;
    int width = 0;
    int height = 0;

    std::string svg() const;
};

// "x y width height".
Box parseBox(std::string_view text);

// The element alone, with the styles and transforms that it inherits and with all that it refers to, from
// whichever file.
std::string isolate(const Content& content, const Document& document, const Element& element);

// The markup as a <use> of `reference` ("art/toys.svg#ball") shows it: it inherits nothing.
std::string borrow(const Content& content, const std::string& reference);

// `markup` framed by a box, at `scale` pixels to the unit.
Drawing framed(std::string markup, Box box, double scale = 1);

// `element` isolated, and framed by the `data-box` and `data-size` of `frame`.
Drawing drawingOf(const Content& content, const Document& document, const Element& element,
                  const Element& frame);

} // namespace daybook::bake
