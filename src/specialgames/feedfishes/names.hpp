// The folders of "feed the fish".
#pragma once

#include <string>

namespace daybook::feedfishes {

inline std::string imageFile(const std::string& name) {
    return "specialgames/feedfishes/images/" + name;
}

inline std::string soundFile(const std::string& name) {
    return "specialgames/feedfishes/sound/" + name;
}

} // namespace daybook::feedfishes
