// The bike race's folders.
#pragma once

#include <string>

namespace daybook::bikerace {

inline std::string imageFile(const std::string& name) {
    return "specialgames/bikerace/images/" + name;
}

inline std::string soundFile(const std::string& name) {
    return "specialgames/bikerace/sound/" + name;
}

} // namespace daybook::bikerace
