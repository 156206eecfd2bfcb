// The string table, and the texts looked up in it in every language.
#include "core/config.hpp"
#include "core/libs/localize.hpp"
#include "fuzzing.hpp"

namespace daybook {

void fuzzOne(std::string_view input) {
    Engine& engine = bareEngine();
    writeResource("fuzzed/strings.lan", input);
    const Config config(engine, BuildSettings{});
    Localizer localizer(engine, config);
    localizer.setPath(Directory::Resource, "fuzzed/strings.lan");
    localizer.init();
    for (const std::string& language : config.getAvailableLanguages()) {
        localizer.setLanguage(language);
        for (const char* text : {"Play", "Settings", "", "Yes", "No"})
            localizer.t(text);
    }
    dropErrors(engine);
}

} // namespace daybook
