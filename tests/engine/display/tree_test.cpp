/*
 * Checks the display tree on a bare engine: bounds and coordinates through nested groups, moves
 * between parents, and sprite frames as steps pass.
 */
#include "../bareengine.hpp"

#include "engine/display/sprite.hpp"

namespace daybook {
namespace {

using Tree = BareEngine;

TEST_F(Tree, OnlyAnAnchoredGroupCentresItsContentAndBoundsCountHiddenChildren) {
    auto group = stage.addAt<Group>({500, 500});
    group->addAt<Rect>({100, 0}, Size{100, 50});
    group->addAt<Rect>({300, 0}, Size{100, 50})->visible = false;
    // Rectangles are centred on their position, so the hidden one still stretches the bounds to
    // 500 + 300 + 50 = 850.
    EXPECT_EQ(group->contentBounds(), (Bounds{550, 475, 850, 525}));
    group->anchorChildren = true;
    EXPECT_EQ(group->contentBounds(), (Bounds{350, 475, 650, 525}));
    group->anchor = {0, 1};
    group->setScale(2);
    // The content is now 600 x 100, with its left and bottom edges on the group's position of 500,
    // 500.
    EXPECT_EQ(group->contentBounds(), (Bounds{500, 400, 1100, 500}));
}

TEST_F(Tree, CoordinatesConvertThroughTurnedParentsAndAdoptionKeepsThePlace) {
    auto turned = stage.addAt<Group>({100, 100});
    turned->rotation = 90;
    turned->scale = {2, -1};
    auto box = turned->addAt<Rect>({10, 5}, Size{4, 4});
    // Scale comes first, then rotation, then position: (10, 5) becomes (20, -5), then (5, 20),
    // then (105, 120).
    EXPECT_LT(distance(box->localToContent(), {105, 120}), 1e-9);
    EXPECT_LT(distance(turned->contentToLocal({105, 120}), {10, 5}), 1e-9);
    stage.adopt(*box);
    EXPECT_LT(distance(box->position, {105, 120}), 1e-9);
    EXPECT_TRUE(turned->children().empty());
    // A group may not be put inside its own descendant, which would close a ring.
    EXPECT_THROW(turned->add<Group>()->insert(*turned), Error);
}

TEST_F(Tree, ASpritePlaysItsPassesAndRestsOnItsLastFrame) {
    const ImageSheet sheet{engine.textures().fromBitmap({1, 1, {0, 0, 0, 0}}), std::vector(4, kWholeTexture)};
    const Duration time = 3 * kFrameTime;
    auto sprite = stage.add<Sprite>(
        std::vector<SpriteSequence>{{"twice", sheet, 2, 3, time, 2}, {"bounce", sheet, 1, 3, time, 1, true}});
    sprite->listen(sprite->ended, note("end"));
    // Frames count from 1 within the sequence, not the sheet. Each lasts one step here, and a
    // bounce turns without repeating its outer frame, so it takes five.
    for (const auto& [name, frames] :
         {std::pair{"twice", "1 2 3 1 2 3 end 3 3"}, {"bounce", "1 2 3 2 1 end 1 1 1"}}) {
        sprite->setSequence(name);
        sprite->play();
        for (int frame = 0; frame < 8; ++frame, engine.step())
            note(std::to_string(sprite->frame()))();
        EXPECT_EQ(takeNotes(), frames);
    }
    // Three frames from the third would need five, and the sheet has four.
    EXPECT_THROW(stage.add<Sprite>(std::vector<SpriteSequence>{{"long", sheet, 3, 3}}), Error);
}

} // namespace
} // namespace daybook
