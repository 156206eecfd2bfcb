/*
 * Turns a pose into the list of pieces to show. Callers change bones, slots or the skin first, and
 * `updateWorldTransform` then works out the pieces, which `bounds` measures. Skins and attachments
 * are pointers into the shared data, which the skeleton keeps alive.
 */
#include "engine/skeleton/skeleton.hpp"

#include "engine/base/error.hpp"

namespace daybook {

// The data is the first member, so it is set before the skins that point into it. Data without a
// default skin makes `at` throw.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : pData(std::move(data)), pDefaultSkin(&pData->skins.at(SkeletonData::kDefaultSkin)), pSkin(pDefaultSkin),
      pPose(pData->setup) {
    updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) {
    const auto index = pData->boneIndex(name);
    return index ? &pPose.bones[*index] : nullptr;
}

Slot* Skeleton::findSlot(std::string_view name) {
    const auto index = pData->slotIndex(name);
    return index ? &pPose.slots[*index] : nullptr;
}

bool Skeleton::setSkin(std::string_view name) {
    const auto skin = pData->skins.find(name);
    if (skin == pData->skins.end())
        return false;
    // The pieces keep the old skin's attachments until the next `updateWorldTransform`.
    pSkin = &skin->second;
    return true;
}

const Attachment* Skeleton::attachmentOf(size_t slot, std::string_view name) const {
    // The worn skin goes first, so it overrides the default one name by name.
    for (const SkeletonData::Skin* skin : {pSkin, pDefaultSkin})
        if (const auto found = (*skin)[slot].find(name); found != (*skin)[slot].end())
            return &found->second;
    return nullptr;
}

const Attachment* Skeleton::getAttachment(std::string_view slot, std::string_view name) const {
    const auto index = pData->slotIndex(slot);
    return index ? attachmentOf(*index, name) : nullptr;
}

void Skeleton::setAttachment(std::string_view slot, std::string_view name) {
    Slot* target = findSlot(slot);
    if (!target || (!name.empty() && !getAttachment(slot, name)))
        throw Error("The skeleton has no slot \"{}\" with an attachment \"{}\"", slot, name);
    target->attachment = name;
}

void Skeleton::updateWorldTransform() {
    std::vector<Transform> world;
    world.reserve(pPose.bones.size());
    for (const Bone& bone : pPose.bones) {
        const Transform local = Transform::of({bone.x, bone.y}, bone.rotation, {bone.scaleX, bone.scaleY});
        // The number of transforms made so far is the index of this bone. Its parent comes earlier
        // in the data, so that transform is ready: a child at x 5 under a plain parent at x 10
        // lands at 15.
        const auto parent = pData->bones[world.size()].parent;
        world.push_back(parent ? world[*parent] * local : local);
    }
    pPieces.clear();
    // A slot whose attachment neither skin has is left out. The order of the slots is kept, as it
    // is the order of drawing.
    for (size_t i = 0; i < pPose.slots.size(); ++i)
        if (const Attachment* attachment = attachmentOf(i, pPose.slots[i].attachment))
            pPieces.push_back({attachment, world[pData->slots[i].bone], pPose.slots[i].color});
}

Bounds Skeleton::bounds() const {
    std::optional<Bounds> all;
    for (const Piece& piece : pPieces)
        include(all, piece.transform(piece.attachment->box));
    return all.value_or(Bounds{});
}

} // namespace daybook
