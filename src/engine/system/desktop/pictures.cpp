#include "engine/system/pictures.hpp"

namespace daybook {

bool takeDecodedPicture(const std::string&, Bitmap&) {
    return false;
}

} // namespace daybook
