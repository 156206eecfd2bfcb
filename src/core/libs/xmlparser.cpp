/*
 * Connects the XML text functions with the engine's files and log. A file that cannot be read is
 * logged and gives no node, while malformed text throws; `loadElement` makes the first case an
 * error too. Saving builds the whole text before it writes.
 */
#include "core/libs/xmlparser.hpp"

#include "core/libs/xmltext.hpp"
#include "engine/engine.hpp"

#include <filesystem>

namespace daybook {
namespace {

/// Why a file that could not be read could not be.
const char* whyUnread(const Files& files, const File& file) {
    // Comes first, so that only a name that passes is made into a path and looked up on disk.
    if (!Files::isSafe(file.name))
        return "the name leads out of the app's folders";
    std::error_code failure;
    const auto status = std::filesystem::status(files.path(file), failure);
    if (!std::filesystem::exists(status))
        return "there is no such file";
    if (std::filesystem::is_directory(status))
        return "it is a folder";
    return "it cannot be read";
}

} // namespace

XmlNode loadFile(Engine& engine, const File& file) {
    const auto text = engine.files().read(file);
    if (!text) {
        engine.log().print("XmlParser: cannot open\t{}\t{}", file.name, whyUnread(engine.files(), file));
        return {};
    }
    try {
        // The warning goes in as an argument, not as the format, because names from the file may
        // be part of it.
        return ParseXmlText(*text, file.name,
                            [&](const std::string& line) { engine.log().print("{}", line); });
    } catch (const Error& failure) {
        // The reader's own words as they stand, then the file that they are about.
        throw Error("{}\t{}", failure.what(), file.name);
    }
}

XmlNode loadElement(Engine& engine, const File& file, std::string_view name) {
    const XmlNode root = loadFile(engine, file);
    // Without this test `requireChild` would still throw, but its message would speak of a missing
    // element and not name the file.
    if (!root)
        throw Error("XML file not found: {}", file.name);
    return root.requireChild(name);
}

bool saveFile(Engine& engine, std::string_view text, const std::string& fileName, Directory baseDir) {
    const bool written = engine.files().write({fileName, baseDir}, text);
    if (!written)
        engine.log().error("XmlParser: cannot write\t{}", fileName);
    return written;
}

bool saveXMLToFile(Engine& engine, const XmlNode& node, const std::string& fileName, Directory baseDir) {
    return saveFile(engine, toString(node), fileName, baseDir);
}

} // namespace daybook
