// The language of `daybook-drive`: a command a line, each answered by a line of JSON.
#pragma once

#include <iosfwd>

namespace daybook {

class Driver;

/// For the program's help.
extern const char* const kCommandSummary;

/// Answers until `commands` ends. A command that is not understood is answered with an error and changes
/// nothing. False when any answer held an error.
bool serve(Driver& driver, std::istream& commands, std::ostream& answers);

} // namespace daybook
