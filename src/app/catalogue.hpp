// Every screen and special game, by the name under which it is entered.
#pragma once

namespace daybook {

class App;

/// The app's `Catalogue`.
void defineScenes(App& app);

} // namespace daybook
