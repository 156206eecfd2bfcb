#include "app/catalogue.hpp"

#include "core/app.hpp"

namespace daybook {

void defineScenes([[maybe_unused]] App& app) {
    // Screens

    // Special games
}

} // namespace daybook
