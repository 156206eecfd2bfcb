// The road from the tables of lines, one for each language, to speech.
#pragma once

#include "content.hpp"
#include "sound.hpp"

namespace daybook::bake {

// `voice` is a voice of espeak-ng, such as "es+f3", or "slt" for the clearer English of flite.
Sound speak(const std::string& voice, const std::string& text);

std::vector<Job> speechJobs(const Content& content, const fs::path& source);

} // namespace daybook::bake
