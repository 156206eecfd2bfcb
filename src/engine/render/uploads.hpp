// The copies of textures that the graphics card holds, premultiplied. Each is made when its texture is first
// drawn, and freed when the texture is gone or has not been drawn for a while.
#pragma once

#include "engine/base/duration.hpp"
#include "engine/base/noncopyable.hpp"
#include "engine/render/texture.hpp"

#include <array>
#include <functional>
#include <map>

namespace daybook {

class Log;

struct Upload {
    /// 0 for a damaged image, which is drawn as nothing.
    unsigned id = 0;
    Size pixels;
    bool isOpaque = false;
    /// Its outermost pixels are transparent, so its edges are smooth however it is turned.
    bool hasClearBorder = false;
    bool hasMipmaps = false;
    /// Boxes in texture coordinates, not overlapping, outside which all is transparent.
    std::vector<Bounds> painted;
    /// The part of the image, in texture coordinates, that the card holds.
    Bounds held{0, 0, 1, 1};
    Duration lastDrawn{};
    /// Made ready for a later frame, and so held however long it goes undrawn.
    bool isKept = false;
};

/// All of it needs the context to be current, its end included: a context may outlive it.
class Uploads : NonCopyable {
public:
    explicit Uploads(Log& log) : pLog(log) {}
    ~Uploads() { free(true); }

    enum class Use { Whole, Trimmed, Mask };

    /// A damaged image is recorded as an error, once.
    Upload& of(const TexturePtr& texture) { return find(texture, Use::Whole); }
    /// The same, but of a large image with wide transparent margins only the rest is held.
    Upload& trimmed(const TexturePtr& texture) { return find(texture, Use::Trimmed); }
    /// The same for a mask, of which the card holds only how much it lets through, and of a large one not
    /// the wide margins that let nothing through.
    Upload& mask(const TexturePtr& texture) { return find(texture, Use::Mask); }
    /// The fringes of lines of plain colour: see `fringedStroke`.
    Upload& fringe();
    /// Only for what is drawn much smaller than it is: they cost memory, and in software twice the time.
    static void addMipmaps(Upload& upload);
    /// From now on, what is not held yet is only noted, and is drawn as nothing.
    void noteMissing() { pIsNoting = true; }
    /// Sends what was noted, having decoded the image files side by side; and stops noting. False when
    /// nothing was noted.
    bool sendNoted();
    /// Frees what is gone, and what has not been drawn for a while before `now`. A scene keeps many pictures
    /// that it shows only for a time, such as the steps of a game that are done; drawn again, they are made
    /// again.
    void freeUnused(Duration now);
    /// While it is set, what is found is kept.
    bool isKeeping = false;
    /// What is drawn again is made again. Only before a frame is drawn: it wipes the window.
    void freeAll();

private:
    using Shelf = std::map<std::weak_ptr<const Texture>, Upload, std::owner_less<>>;

    Upload& find(const TexturePtr& texture, Use use);
    Upload& make(Shelf& shelf, const TexturePtr& texture, const std::function<Upload()>& send);
    void free(bool evenIfUsed);

    struct Missing {
        TexturePtr texture;
        Use use;
    };

    Log& pLog;
    Duration pNow{};
    std::array<Shelf, 3> pShelves;
    bool pIsNoting = false;
    std::vector<Missing> pMissing;
    /// What a missing texture is drawn as while it is only noted.
    Upload pStandIn;
    Upload pFringe;
};

} // namespace daybook
