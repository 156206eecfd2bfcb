// A labelled contact sheet of an SVG source, for whoever is drawing it.
#pragma once

#include "image.hpp"

namespace daybook::bake {

// Shows the source's exports or, when it has none, the drawings that it shares.
Image preview(const Content& content, const fs::path& source);

} // namespace daybook::bake
