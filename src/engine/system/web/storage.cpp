#include "engine/system/storage.hpp"

#include <emscripten.h>

namespace daybook {
namespace {

// The page copies the documents to the browser's storage, one copy at a time, and once more when a change
// came while a copy was under way. Where storage is refused, what was written stays in memory for the run.
EM_JS(void, askPageToStore, (), {
    if (Module.daybookPage)
        Module.daybookPage.storeDocuments();
});

} // namespace

void storeDocuments() {
    askPageToStore();
}

} // namespace daybook
