/*
 * Lists the files below the root, and parses an XML source on first request, keeping the result
 * for later callers on any thread.
 */
#include "content.hpp"

#include <algorithm>

namespace daybook::bake {

std::vector<fs::path> Content::sources() const {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pRoot))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            found.push_back(entry.path().lexically_relative(pRoot));
    std::sort(found.begin(), found.end());
    return found;
}

// The lock is held while parsing, so two threads never parse one source at once. The entry is
// filled last: if parsing throws, it stays null and the next call tries again.
const Document& Content::document(const fs::path& source) const {
    const std::lock_guard lock(pMutex);
    std::unique_ptr<Document>& known = pDocuments[source];
    if (!known) {
        auto document = std::make_unique<Document>(source);
        readXml(pRoot / source, document->root);
        document->root.visit([&](const Element& element) {
            // Of elements with the same id, the first one visited is kept.
            if (const auto id = element.attribute("id"))
                document->ids.emplace(*id, &element);
            if (element.name == "style")
                document->styles.push_back(&element);
        });
        known = std::move(document);
    }
    return *known;
}

} // namespace daybook::bake
