#include "app/catalogue.hpp"

#include "core/app.hpp"
#include "scenes/album.hpp"
#include "specialgames/reloadscene.hpp"

namespace daybook {

void defineScenes(App& app) {
    // Screens
    app.define<Album>("scenes.album");

    // Special games
    app.define<ReloadScene>(kReloadScene);
}

} // namespace daybook
