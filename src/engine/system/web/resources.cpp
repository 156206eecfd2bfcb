#include "engine/system/program.hpp"

namespace daybook {

std::string findResources() {
    // Where the page unpacks the baked content.
    return "/data";
}

} // namespace daybook
