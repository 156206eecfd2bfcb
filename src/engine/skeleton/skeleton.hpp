// One posed instance of a skeleton's data, wearing one of its skins. It knows nothing of time or of drawing.
#pragma once

#include "engine/skeleton/skeletondata.hpp"

#include <memory>

namespace daybook {

class Skeleton {
public:
    /// An attachment that is shown, with the map from its bone's axes to the skeleton's.
    struct Piece {
        const Attachment* attachment = nullptr;
        Transform transform;
        Color color;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *pData; }
    /// Changes to the pose show after the next `updateWorldTransform`.
    Pose& pose() { return pPose; }
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);

    void setToSetupPose() { pPose = pData->setup; }
    void setSlotsToSetupPose() { pPose.slots = pData->setup.slots; }

    /// False, and no change, when there is no such skin. What a skin lacks comes from the default one.
    bool setSkin(std::string_view name);
    const Attachment* getAttachment(std::string_view slot, std::string_view name) const;
    /// An empty name clears the slot. Throws when the slot or the attachment does not exist.
    void setAttachment(std::string_view slot, std::string_view name);

    void updateWorldTransform();
    /// Back to front.
    const std::vector<Piece>& pieces() const { return pPieces; }
    /// The box around the pieces.
    Bounds bounds() const;

private:
    const Attachment* attachmentOf(size_t slot, std::string_view name) const;

    std::shared_ptr<const SkeletonData> pData;
    const SkeletonData::Skin* pDefaultSkin;
    const SkeletonData::Skin* pSkin;
    Pose pPose;
    std::vector<Piece> pPieces;
};

} // namespace daybook
