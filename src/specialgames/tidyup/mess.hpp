// What the untidy room is made from: the floor areas, toys and kinds of rubbish that its data files list.
#pragma once

#include "core/libs/xmlnode.hpp"
#include "engine/display/group.hpp"

namespace daybook::tidyup {

inline constexpr Vec2 kBottomCenter{0.5, 1};

/// The `item` elements of a file in the images folder. Throws an error that names a file without any.
std::vector<XmlNode> loadItems(Engine& engine, const std::string& file);
Size sizeOf(const XmlNode& item);

/// Hands out the entries of a list in turn, round and round.
template <class Entry>
struct Rota {
    std::vector<Entry> entries;
    std::size_t pIndex = 0;

    const Entry& next() { return entries.at(pIndex++ % entries.size()); }
};

/// A thing that has to be put away.
struct Belonging {
    /// "fish", "pillow", or anything else for a toy.
    std::string id;
    /// Under "objects/".
    std::string image;
    Size size;
    /// On the design canvas. Without one it belongs in the toy box.
    std::optional<Vec2> target;

    static Belonging from(const XmlNode& item);
};

/// A belonging in the room. Its origin is its base point, the middle of its bottom edge.
class FloorObject : public Group {
public:
    FloorObject(Engine& engine, const Belonging& belonging, Vec2 home, Vec2 canvasOrigin);

    std::string pGroup;
    /// Where it lies on the floor.
    Vec2 pOriginal;
    /// The centre of its silhouette.
    std::optional<Vec2> pFinal;

    /// From its base point to its centre.
    Vec2 toCenter() const { return {0, -size().height / 2}; }
};

/// Makes it swell for a moment every few seconds, until its tweens are cancelled.
void iAmHereAnimation(DisplayObject& object);

} // namespace daybook::tidyup
