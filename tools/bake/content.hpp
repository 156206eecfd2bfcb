// The tree of sources, and the jobs into which the roads turn it.
#pragma once

#include "xml.hpp"

#include <memory>
#include <mutex>

namespace daybook::bake {

struct Document {
    fs::path source;
    Element root;
    std::map<std::string, const Element*, std::less<>> ids;
    std::vector<const Element*> styles;
};

// Sources are named by their path below the root. Safe to use from several threads.
class Content {
public:
    explicit Content(fs::path root) : pRoot(std::move(root)) {}

    std::vector<fs::path> sources() const;
    bool has(const fs::path& source) const { return fs::is_regular_file(pRoot / source); }
    std::string read(const fs::path& source) const { return readFile(pRoot / source); }

    // An XML or SVG source. It is parsed once and lasts as long as the content.
    const Document& document(const fs::path& source) const;

private:
    fs::path pRoot;
    mutable std::mutex pMutex;
    mutable std::map<fs::path, std::unique_ptr<Document>> pDocuments;
};

// The bytes of each output of a job, in the same order.
using Baked = std::vector<std::string>;

struct Job {
    // Paths below the data folder.
    std::vector<fs::path> outputs;
    // All that the result depends on, as text: `make` runs only for a recipe that was never baked before.
    // It opens with the road's name.
    std::string recipe;
    std::function<Baked()> make;
};

// A road reads one source and says what is to be baked from it. It runs in every bake, so whatever is slow
// belongs in `Job::make`.
using Road = std::vector<Job> (*)(const Content& content, const fs::path& source);

} // namespace daybook::bake
