// The settings file, read at start-up, changed and saved.
#include "core/config.hpp"
#include "fuzzing.hpp"

namespace daybook {

void fuzzOne(std::string_view input) {
    Engine& engine = bareEngine();
    writeDocument("options.cfg", input);
    Config config(engine, BuildSettings{});
    config.init();
    config.setMusicOn(!config.getMusicOn());
    config.forceLanguage(config.getLanguage());
    Config again(engine, BuildSettings{});
    again.init();
    dropErrors(engine);
}

} // namespace daybook
