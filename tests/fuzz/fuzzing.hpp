// What the fuzz targets share. Each target is a file that defines `fuzzOne`, which reads one input as the app
// would read that file and then uses what it read. tools/fuzz.sh builds each with libFuzzer; ./check builds
// each with replay.cpp, which feeds it every file of its corpus.
//
// Errors that the app records or throws are welcome. Crashes, hangs, leaks and memory without bound are not.
#pragma once

#include "drive/driver.hpp"
#include "engine/engine.hpp"

#include <string>
#include <string_view>

namespace daybook {

/// Reads one input. Defined by each target.
void fuzzOne(std::string_view input);

/// An engine on empty directories, which keeps what a target writes there between inputs.
Engine& bareEngine();

/// A scene with nothing in it, to leave a scene for between inputs.
inline constexpr const char* kFuzzBlankScene = "fuzz.blank";

/// The real app on the baked content, with empty documents and with what `writeResource` puts in front.
Driver& appDriver();

/// Into the directories of both: a resource to read in place of the baked one, or a document.
void writeResource(const std::string& name, std::string_view bytes);
void writeDocument(const std::string& name, std::string_view bytes);
void removeDocument(const std::string& name);

/// Forgets the errors that an input caused, or prints them when DAYBOOK_FUZZ_ERRORS is set.
void dropErrors(Engine& engine);
/// Leaves the scene and the overlay that an input led to, and forgets its errors.
void clearStage(Driver& driver);

/// Splits an input at its first NUL byte, for targets that read two files: the whole input and nothing when
/// there is none.
std::pair<std::string_view, std::string_view> splitAtNul(std::string_view input);

} // namespace daybook
