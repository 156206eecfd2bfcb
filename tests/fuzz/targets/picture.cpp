// A picture as a server sends it, decoded as the cross-promotion's cache does.
#include "engine/render/imagefile.hpp"
#include "fuzzing.hpp"

#include <cstdlib>

namespace daybook {

void fuzzOne(std::string_view input) {
    if (const auto bitmap = decodeImage(input))
        if (bitmap->pixels.size() != std::size_t{4} * bitmap->width * bitmap->height)
            std::abort();
}

} // namespace daybook
