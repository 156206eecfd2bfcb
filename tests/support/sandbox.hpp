// A scratch folder with the engine's three directories in it, for tests that bring their own small files.
#pragma once

#include "engine/base/noncopyable.hpp"
#include "engine/engine.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace daybook {

class Sandbox : NonCopyable {
public:
    Sandbox() = default;
    ~Sandbox() { std::filesystem::remove_all(root); }

    Directories directories() const { return {{root + "/data"}, root + "/documents", root + "/tmp"}; }

    /// `path` starts with "data/", "documents/" or "tmp/".
    void put(const std::string& path, std::string_view bytes) const {
        EXPECT_TRUE(pFiles.write({path, Directory::Documents}, bytes)) << path;
    }
    std::optional<std::string> get(const std::string& path) const {
        return pFiles.read({path, Directory::Documents});
    }

    /// An MP3 file of silence. It lasts a whole number of 24 ms frames, rounded down.
    static std::string silence(Duration length) {
        std::string frame = "\xff\xfb\x14\xc0"; // 32 kbit/s, 48 kHz, mono
        frame.resize(96);
        std::string bytes;
        for (int frames = static_cast<int>(length / 24ms); frames > 0; --frames)
            bytes += frame;
        return bytes;
    }

    const std::string root = mkdtemp((testing::TempDir() + "daybook-XXXXXX").data());

private:
    const Files pFiles{{.documents = root}};
};

} // namespace daybook
