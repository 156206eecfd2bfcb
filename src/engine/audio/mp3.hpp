// How long an MP3 file plays, read from its frame headers without decoding anything.
#pragma once

#include "engine/base/duration.hpp"

#include <optional>
#include <string_view>

namespace daybook {

/// Nothing when `bytes` is not MP3 audio. A file that was cut off lasts as long as its whole frames.
std::optional<Duration> mp3Duration(std::string_view bytes);

} // namespace daybook
