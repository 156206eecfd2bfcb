// An OpenGL ES 3.0 context with the window that it belongs to.
#pragma once

#include "engine/base/noncopyable.hpp"
#include "engine/math/vec2.hpp"

struct SDL_Window;

namespace daybook {

class Surface : NonCopyable {
public:
    enum class Kind { Offscreen, Window, Fullscreen };

    /// An offscreen surface needs no display. The others throw without one.
    explicit Surface(Kind kind, Size size = {1, 1}, const char* title = "");
    ~Surface() { close(); }

    SDL_Window* window() const { return pWindow; }
    Size pixels() const;

    void makeCurrent() const;
    /// Shows what was drawn.
    void present() const;

private:
    void close();

    SDL_Window* pWindow = nullptr;
    void* pContext = nullptr;
};

} // namespace daybook
