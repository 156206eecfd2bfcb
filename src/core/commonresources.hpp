// The pictures and sounds that belong to no one book, screen or game.
#pragma once

#include <string>

namespace daybook {

// The slash at the end is needed, as file names are simply appended.
inline constexpr const char* kCommonResources = "resource/common/";

inline constexpr const char* kBackButtonFile = "resource/common/backbutton.png";

inline constexpr const char* kTapSound = "resource/common/sound/tap.mp3";
inline constexpr const char* kGameOkSound = "resource/common/sound/gameok.mp3";
inline constexpr const char* kGameWrongSound = "resource/common/sound/gamewrong.mp3";
inline constexpr const char* kGameCompletedSound = "resource/common/sound/gamecompleted.mp3";
inline constexpr const char* kCheerSound = "resource/common/sound/yeey.mp3";

inline std::string commonSound(const std::string& file) {
    // The brackets make a std::string first; two plain character pointers could not be added.
    // "tap.mp3" gives "resource/common/sound/tap.mp3", the same path as kTapSound.
    return kCommonResources + ("sound/" + file);
}

inline std::string characterFile(const std::string& file) {
    return kCommonResources + ("characters/" + file);
}

} // namespace daybook
