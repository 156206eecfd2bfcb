// Shows a skeleton as it was posed at its last `updateWorldTransform`, in the skeleton's own axes.
#pragma once

#include "engine/display/displayobject.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace daybook {

class SkeletonView : public DisplayObject {
public:
    /// `imagesPath` is put before the name of each page of the atlas. Throws an error that names a file which
    /// is missing or damaged.
    SkeletonView(Engine& engine, const File& skeletonFile, const File& atlasFile,
                 const std::string& imagesPath);

    Skeleton& skeleton() { return pSkeleton; }
    std::optional<Bounds> localBounds() const override { return pSkeleton.bounds(); }

protected:
    void draw(Canvas& canvas) const override;
    bool isAnchored() const override { return false; }
    bool covers(Vec2 local) const override;
    void onRemove() override { pPages.clear(); }

private:
    SkeletonView(Engine& engine, const File& skeletonFile, const SkeletonAtlas& atlas,
                 const std::string& imagesPath);

    Skeleton pSkeleton;
    std::vector<TexturePtr> pPages;
};

} // namespace daybook
