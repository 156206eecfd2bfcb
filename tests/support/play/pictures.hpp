// What the play-throughs of the sorting games share: they tell things apart by their pictures' files.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// The pictures shown whose files lie in subfolders of `folder`, back to front.
inline std::vector<Ref<Image>> picturesBelow(AppTest& test, const std::string& folder) {
    auto pictures = test.findAll<Image>();
    std::erase_if(pictures, [&](const Ref<Image>& picture) {
        return !picture->name.starts_with(folder) ||
               picture->name.find('/', folder.size()) == std::string::npos;
    });
    return pictures;
}

/// With its closing slash.
inline std::string folderOf(const DisplayObject& picture) {
    return picture.name.substr(0, picture.name.rfind('/') + 1);
}

} // namespace daybook
