/*
 * Reads a particle effect's parameters from the JSON file named in the item's XML and adds an
 * emitter made from them to the item's display group.
 */
#include "core/booksystem/sceneitems/emitter.hpp"

#include "core/coreinit.hpp"
#include "engine/engine.hpp"

namespace daybook {
namespace {

constexpr Size kMarkerSize{30, 30};
constexpr Color kMarkerColor{0.5, 0.8, 0.5};

} // namespace

void EmitterItem::build() {
    const File source = file(fileNameOf(pItemXML) + ".json");
    auto parameters = EmitterParameters::load(engine().files(), source);
    // A texture name without a folder is looked for beside the JSON file: for "fx/a.json", "b.png"
    // becomes "fx/b.png".
    const auto folderEnd = source.name.rfind('/');
    if (folderEnd != std::string::npos && parameters.textureFileName.find('/') == std::string::npos)
        parameters.textureFileName.insert(0, source.name.substr(0, folderEnd + 1));
    pEmitter = pDisplayGroup->add<Emitter>(std::move(parameters));

    // An emitter has no bounds: an editor needs something to pick it by.
    if (getCurrentSceneName(engine()).find("editorscene") != std::string::npos)
        pDisplayGroup->add<Rect>(kMarkerSize, kMarkerColor);
}

} // namespace daybook
