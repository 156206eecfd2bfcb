/* The benchmark's empty page: a window of WebGL 2 cleared in each of the page's frames, and nothing else, built
 * as the app is, so that the app's figures can be held against what any such page costs. */
#include <GLES3/gl3.h>
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

static SDL_Window* window;

EM_JS(void, drewFirst, (), {
    if (Module.firstFrameAt === undefined) {
        Module.firstFrameAt = performance.now();
        performance.mark('empty-first-frame');
    }
})

static void frame(void) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    glClearColor(0.2f, 0.13f, 0.25f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    drewFirst();
}

int main(void) {
    double width = 1280;
    double height = 960;
    emscripten_get_element_css_size("#canvas", &width, &height);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow("Empty", 0, 0, (int)width, (int)height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        emscripten_log(EM_LOG_ERROR, "No WebGL 2: %s", SDL_GetError());
        return 1;
    }
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}
