// Reading and writing XML files. What the reader understands is told in xmltext.hpp.
#pragma once

#include "core/libs/xmlnode.hpp"
#include "engine/system/files.hpp"

namespace daybook {

class Engine;

/// The file's nameless root, or no node when the file cannot be opened. Throws an Error when it is malformed.
XmlNode loadFile(Engine& engine, const File& file);

/// The top-level element of that name, for a file that has to be there. Throws an Error that says what is
/// wrong.
XmlNode loadElement(Engine& engine, const File& file, std::string_view name);

/// True only when the whole text was written; otherwise the file is as it was.
bool saveFile(Engine& engine, std::string_view text, const std::string& fileName,
              Directory baseDir = Directory::Documents);
bool saveXMLToFile(Engine& engine, const XmlNode& node, const std::string& fileName,
                   Directory baseDir = Directory::Documents);

} // namespace daybook
