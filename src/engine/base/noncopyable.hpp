// For what owns something that must not be owned twice, such as a context, a sensor or a handler: deriving
// from it takes away copying and moving.
#pragma once

namespace daybook {

class NonCopyable {
public:
    NonCopyable() = default;
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

} // namespace daybook
