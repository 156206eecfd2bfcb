/*
 * Turns a layout element into a built item. A name from the element is looked up in a catalogue of
 * factory functions, the factory makes the bare item, and the item then builds itself into the
 * parent group. The steps before the last signal trouble by throwing, and buildItemOfType turns
 * that into a log entry and an empty result, so one bad item doesn't stop its caller.
 */
#include "core/booksystem/itemtypes.hpp"

#include "core/app.hpp"
#include "core/booksystem/sceneitems/animation.hpp"
#include "core/booksystem/sceneitems/button.hpp"
#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "core/booksystem/sceneitems/emitter.hpp"
#include "core/booksystem/sceneitems/games/catalogue.hpp"
#include "core/booksystem/sceneitems/group.hpp"
#include "core/booksystem/sceneitems/image.hpp"
#include "core/booksystem/sceneitems/progressbar.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"
#include "core/booksystem/sceneitems/speechbutton.hpp"
#include "core/booksystem/sceneitems/spineobject.hpp"
#include "engine/engine.hpp"

namespace daybook {
namespace {

ItemCatalogue itemTypes() {
    return {
        {"animation", newItem<AnimationItem>},
        {"button", newItem<ButtonItem>},
        {"elasticbutton", newItem<ElasticButtonItem>},
        {"emitter", newItem<EmitterItem>},
        {"group", newItem<GroupItem>},
        {"image", newItem<ImageItem>},
        {"progressbar", newItem<ProgressBar>},
        {"simpletext", newItem<SimpleText>},
        {"speechbutton", newItem<SpeechButtonItem>},
        {"spineobject", newItem<SpineObjectItem>},
    };
}

// The attribute's name serves both as the key to read and as the word in the message, as in:
// unknown type "foo". The factory is returned by value, so the catalogue may be a temporary.
ItemFactory lookUp(const ItemCatalogue& catalogue, const XmlNode& itemXML, const char* attribute) {
    const std::string name = itemXML.attribute(attribute, "");
    const auto found = catalogue.find(name);
    if (found == catalogue.end())
        throw Error("unknown {} \"{}\"", attribute, name);
    return found->second;
}

// Games have a catalogue of their own, and "game" itself is no entry of itemTypes, so it has to be
// tested first. An element without "type" goes to itemTypes and fails there under an empty name.
ItemFactory factoryFor(const XmlNode& itemXML) {
    return itemXML.attribute("type") == "game" ? lookUp(gameModules(), itemXML, "gamemodule")
                                               : lookUp(itemTypes(), itemXML, "type");
}

} // namespace

Ref<SceneItemAbstract> buildItemOfType(App& app, Group& parent, const ItemSource& source,
                                       const std::string& label) {
    try {
        auto item = factoryFor(source.itemXML)(app);
        // If this throws, the half-built item is released by its shared pointer on the way to the
        // handler.
        item->buildInto(parent, source);
        return Ref(std::move(item));
    } catch (const std::exception& failure) {
        app.engine().log().error("Scene \"{}\", {}: {}", label, source.itemXML.describe(), failure.what());
        return nullptr;
    }
}

} // namespace daybook
