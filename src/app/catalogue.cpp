#include "app/catalogue.hpp"

#include "core/app.hpp"
#include "core/booksystem/scenes/bookscene.hpp"
#include "core/booksystem/scenes/loading.hpp"
#include "scenes/album.hpp"
#include "specialgames/reloadscene.hpp"

namespace daybook {

void defineScenes(App& app) {
    // Books
    app.define<Loading>("core.booksystem.scenes.loading");
    app.define<BookScene>("core.booksystem.scenes.bookscene");

    // Screens
    app.define<Album>("scenes.album");

    // Special games
    app.define<ReloadScene>(kReloadScene);
}

} // namespace daybook
