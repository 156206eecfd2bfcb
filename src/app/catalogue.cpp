#include "app/catalogue.hpp"

#include "core/app.hpp"
#include "scenes/album.hpp"

namespace daybook {

void defineScenes(App& app) {
    // Screens
    app.define<Album>("scenes.album");

    // Special games
}

} // namespace daybook
