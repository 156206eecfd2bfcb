/*
 * Reports that no picture comes already decoded, leaving the bitmap untouched.
 */
#include "engine/system/pictures.hpp"

namespace daybook {

bool takeDecodedPicture(const File&, Bitmap&) {
    return false;
}

} // namespace daybook
