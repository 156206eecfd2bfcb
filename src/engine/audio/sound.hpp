// A loaded sound. It is a handle: the audio behind it is shared between all who loaded the same file, and is
// freed with its last user, a channel that plays it included.
#pragma once

#include "engine/base/duration.hpp"

#include <memory>
#include <string>

namespace daybook {

/// One audio file, still encoded.
struct Clip {
    std::string file;
    std::string bytes;
    Duration duration;
};

class Sound {
public:
    /// No sound; playing it does nothing.
    Sound() = default;

    explicit operator bool() const { return pClip != nullptr; }
    /// Copies of one load are equal; two loads of one file are not.
    bool operator==(const Sound&) const = default;

    Duration duration() const { return pClip ? pClip->duration : Duration{}; }
    std::string file() const { return pClip ? pClip->file : std::string{}; }

private:
    friend class Audio;

    std::shared_ptr<const Clip> pClip;
    int pLoad = 0;
};

} // namespace daybook
