/*
 * Checks, in a temporary directory removed after each test, that file names cannot lead out of
 * their directory and that a failed write leaves the old content.
 */
#include "engine/system/files.hpp"

#include "engine/base/error.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace daybook {
namespace {

class SavedFiles : public testing::Test {
protected:
    ~SavedFiles() override { std::filesystem::remove_all(root); }

    static std::string makeRoot() {
        std::string pattern = testing::TempDir() + "daybook-files-XXXXXX";
        return mkdtemp(pattern.data());
    }

    // Must be declared before the files, whose paths are built from it.
    const std::string root = makeRoot();
    const Files files{{{root + "/data"}, root + "/documents", root + "/tmp"}};
    const File saved{"deep/saved.txt", Directory::Documents};
};

TEST_F(SavedFiles, ANameNeverLeavesItsDirectory) {
    // The target has to exist, or a failed read below would prove nothing. It also shows that two
    // dots within a name are allowed.
    ASSERT_TRUE(files.write({"a..b", Directory::Temporary}, "secret"));
    for (const std::string& name :
         {std::string("../tmp/a..b"), std::string("x/../../tmp/a..b"), std::string(".."), root + "/tmp/a..b",
          std::string(), std::string("a\0b", 3)}) {
        const File file{name, Directory::Documents};
        EXPECT_THROW(files.path(file), Error) << name;
        EXPECT_FALSE(files.read(file) || files.write(file, "x") || files.remove(file)) << name;
    }
    EXPECT_FALSE(files.write("resource.txt", "x"));
}

TEST_F(SavedFiles, AWriteThatIsCutOffReportsItAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(files.write(saved, "old"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{100, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the process; ignored, it lets the write
    // fail instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = files.write(saved, std::string(1000, 'x'));
    // Restored before any check, so that the test's own output is not cut off.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read(saved), "old");
    // One entry means that the failed attempt left no partial file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root + "/documents/deep"), {}), 1);
}

} // namespace
} // namespace daybook
