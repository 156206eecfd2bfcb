// What all stations share, shown on the chopping board, and the cutting itself.
#include "core/libs/geometry.hpp"
#include "kitchentest.hpp"

#include <filesystem>
#include <thread>

namespace daybook::kitchen {
namespace {

using namespace testing;

// Adds the knife's moves to the kitchen fixture. A test takes food in the kitchen, brings it over
// with toBoard, cuts it with slash and then looks at foods(), which lists the pieces in place of
// the food that was cut.
class CutTest : public KitchenTest {
public:
    void toBoard(const Ref<Food>& food) {
        // The food goes by way of the knife icon, as a player would send it, so the test also
        // passes through the change of scene. The wait afterwards lets things come to rest before
        // a cut is aimed.
        sendTo(food, "knife", kCutScene);
        wait(1500ms);
    }

    /// Straight down, `aside` from the food's middle.
    void slash(const Ref<Food>& food, double aside = 0) {
        // The middle is worked out before the drag, because a successful cut destroys the food and
        // leaves nothing to measure from.
        const Vec2 middle = food->localToContent() + Vec2{aside, 0};
        drag(middle - Vec2{0, 150}, middle + Vec2{0, 130}, 14);
        wait(1s);
    }

    /// Steps until the condition holds, giving the pictures that are written beside the frames real time.
    void stepUntil(const std::function<bool()>& condition) {
        // The sleep gives real time and step gives game time; file writing needs the first, the
        // game the second. The 5000 tries bound the wait, so a condition that stays false fails
        // after five seconds or more instead of hanging. ASSERT_TRUE ends this helper alone, and
        // the calling test runs on.
        for (int tries = 0; tries < 5000 && !condition(); ++tries) {
            std::this_thread::sleep_for(1ms);
            step();
        }
        ASSERT_TRUE(condition());
    }

    // Outlines may run either way round, which flips the sign of signedArea, so the absolute
    // values are summed. A cut must leave this sum as it was.
    double area() {
        double sum = 0;
        for (const auto& food : foods())
            sum += std::abs(signedArea(food->ring()));
        return sum;
    }
};

TEST_F(CutTest, PiecesStayOneDishWithOneRecordAndAreEaten) {
    enter(kKitchenScene);
    const auto melon = take("watermelon.png");
    const double whole = area();
    toBoard(melon);
    EXPECT_THAT(findAll("backbutton.png"), SizeIs(1));
    EXPECT_EQ(collection().getGravity(), 50);
    snap("whole");

    // Cutting 30 off the middle makes the halves unequal, so the next slash can pick the wider one
    // by its size and end with three pieces.
    slash(melon, 30);
    // The handle tests false once the cut has replaced the melon, yet its group id is still read
    // through it below to show that the pieces kept the same group.
    EXPECT_FALSE(melon);
    EXPECT_TRUE(shows("cutemitter.json"));
    const Foods halves = foods();
    ASSERT_THAT(halves, SizeIs(2));
    slash(halves[halves[0]->size().width > halves[1]->size().width ? 0 : 1]);
    snap("cut");
    ASSERT_THAT(foods(), SizeIs(3));
    shakeBottle("salt", 1);

    leaveStation();
    wait(2s);
    snap("back");
    EXPECT_EQ(collection().getGravity(), 20);
    EXPECT_THAT(collection().getGroups(), ElementsAre(melon->pGroupId));
    EXPECT_NEAR(area(), whole, 0.01);
    for (const auto& piece : foods()) {
        // The salt belongs to the dish: the three pieces report the same 30 after a single shake.
        EXPECT_EQ(piece->pCookingData->salt, 30);
        EXPECT_EQ(piece->pCookingData->cookingtime, 0);
        EXPECT_EQ(piece->pPicture.directory, Directory::Temporary);
        EXPECT_FALSE(piece->pModified);
    }
    // Raw, salted melon is refused as bad but still used up, so three pieces become two.
    EXPECT_THAT(feed(foods().back()), isBad());
    EXPECT_THAT(foods(), SizeIs(2));
}

TEST_F(CutTest, ACopySharesTheOpenOutlineOfTheFridgesFoodAndEachPieceClosesItsOwn) {
    enter(kKitchenScene);
    const auto melon = take("watermelon.png");
    const auto outline = melon->pPolygonVertices;
    ASSERT_TRUE(melon->pCreator);
    // This compares pointers, not points: the copy uses the very outline that its creator holds.
    // Code that changes the points in place would therefore change the fridge's food as well.
    EXPECT_EQ(outline, melon->pCreator->pPolygonVertices);
    EXPECT_NE(outline->front(), outline->back());

    toBoard(melon);
    slash(melon, 30);
    const Foods halves = foods();
    ASSERT_THAT(halves, SizeIs(2));
    for (const auto& half : halves) {
        const Outline& vertices = *half->pPolygonVertices;
        // The melon's own outline leaves out the closing point, while a piece repeats its first
        // vertex at the end. Code that walks an outline has to cope with both forms.
        EXPECT_EQ(vertices.front(), vertices.back());
        EXPECT_EQ(half->bodyShape(), simplifyPolygon(vertices, 8));
    }
    EXPECT_EQ(*melon->pCreator->pPolygonVertices, *outline) << "untouched by the cut";

    const Ref<Food> half = halves.front();
    EXPECT_FALSE(half->pDeath);
    ObjectHelper::destroyObject(half);
    // destroyObject marks the food as dead and takes it out of foods() at once, without a step in
    // between.
    EXPECT_TRUE(half->pDeath);
    EXPECT_THAT(foods(), SizeIs(1));
}

TEST_F(CutTest, ACrumbFliesOffAndDryFoodDoesNotSplash) {
    enterWith("<item scaleFactor='0.7'>cheese.png</item>");
    const auto cheese = take("cheese.png");
    toBoard(cheese);
    // The cut runs 6 inside the right edge: for food 100 wide, it lies 44 from the middle. The
    // strip is too small to stay as a piece, so one food remains, though as a new object.
    slash(cheese, cheese->size().width / 2 - 6);
    EXPECT_FALSE(cheese);
    EXPECT_THAT(foods(), SizeIs(1));
    EXPECT_FALSE(shows("cutemitter.json"));
}

TEST_F(CutTest, APieceKeepsItsLookThroughAnyNumberOfBakings) {
    enter(kKitchenScene);
    const auto fish = take("fish.png");
    toBoard(fish);
    slash(fish);
    Food& piece = *foods().at(0);
    // Taken once before the loop, so that small losses from repeated baking would add up against
    // the same picture instead of being hidden by a fresh comparison each time.
    const Bitmap fresh = lookOf(piece);
    for (int baking = 1; baking <= 5; ++baking) {
        collection().createCompositeFill(piece, kFolder.image("cut/background.png"),
                                         Composite::Effect::Multiply);
        // The composite fill hardly shows until blend is raised, which is why the look must hold
        // here but change clearly once blend is 1.
        EXPECT_LT(difference(lookOf(piece), fresh), 1.5) << baking;
        collection().createNewTexture(piece);
        step();
        EXPECT_EQ(piece.pPicture.name, fmt::format("temptext{}.png", baking));
    }

    collection().createCompositeFill(piece, kFolder.image("cut/background.png"), Composite::Effect::Multiply);
    piece.blend() = 1;
    const Bitmap cooked = lookOf(piece);
    EXPECT_GT(difference(cooked, fresh), 5);
    // The look to compare with was taken before the turn. A baking that drew the turn into the
    // picture, or reset it, would fail one of the two checks below.
    piece.rotation = 40;
    collection().createNewTexture(piece);
    step();
    EXPECT_EQ(piece.rotation, 40);
    EXPECT_LT(difference(lookOf(piece), cooked), 1.5);
}

TEST_F(CutTest, LeavingShowsTheBakedPictureAtOnceAndWritesJustThatPicture) {
    enter(kKitchenScene);
    const auto apple = take("apple.png");
    toBoard(apple);
    collection().createCompositeFill(*apple, kFolder.image("frytexture.jpg"), Composite::Effect::Multiply);
    apple->blend() = 1;
    const Bitmap cooked = lookOf(*apple);

    tap("stationback");
    // Stops at the moment the change begins, when the composite is still in place. The single step
    // that follows has to bake it, with no frame showing the uncooked apple.
    waitUntil([&] { return engine().scenes().isChanging(); });
    EXPECT_TRUE(apple->fill.composite.image);
    step();
    EXPECT_FALSE(apple->fill.composite.image);
    EXPECT_EQ(apple->pPicture, File("temptext1.png", Directory::Temporary));
    EXPECT_LT(difference(lookOf(*apple), cooked), 1.5);
    // The baked picture is shown from memory first and its file appears later, so the file is
    // awaited before its pixels are compared.
    stepUntil([&] { return engine().files().exists(apple->pPicture); });
    EXPECT_EQ(engine().textures().load(apple->pPicture)->bitmap().pixels, apple->fill.image->bitmap().pixels);

    // Every scene sends its pictures to the card afresh.
    waitForScene(kKitchenScene);
    EXPECT_LT(difference(lookOf(*apple), cooked), 1.5);
    sendTo(apple, "knife", kCutScene);
    EXPECT_LT(difference(lookOf(*apple), cooked), 1.5);
}

TEST_F(CutTest, FoodStaysDrawnWhenItsBakingFails) {
    enter(kKitchenScene);
    const auto apple = take("apple.png");
    const Bitmap before = lookOf(*apple);
    toBoard(apple);
    // Makes a directory with the name that the first baked picture would take, so writing that
    // file is bound to fail.
    std::filesystem::create_directories(engine().files().path({"temptext1.png/taken", Directory::Temporary}));
    leaveStation();
    // The picture is still held in memory.
    EXPECT_LT(difference(lookOf(*apple), before), 1.5);
    std::vector<std::string> errors;
    stepUntil([&] {
        // The failure is reported some steps after leaving, and takeErrors empties the list, so
        // the errors are gathered across the steps.
        std::ranges::move(takeErrors(), std::back_inserter(errors));
        return !errors.empty();
    });
    EXPECT_THAT(errors, ElementsAre(HasSubstr("temptext1.png")));
    EXPECT_THAT(feed(apple), isGood());

    // Too large to be drawn as a picture of its own, it goes back to the one that it had.
    const auto giant = ObjectHelper::createObject(engine().stage(), {.id = "apple.png", .polygonScale = 60});
    const TexturePtr picture = giant->fill.image;
    collection().createCompositeFill(*giant, kFolder.image("cut/background.png"));
    collection().createNewTexture(*giant);
    step();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot be drawn")));
    EXPECT_EQ(giant->fill.image, picture);
    EXPECT_FALSE(giant->fill.composite.image);
    // Draws one more frame to show that the failed baking is not tried, and reported, again.
    engine().renderer().screenshot();
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(CutTest, OtherDishesWaitOnTheShelfUntilPulledDown) {
    enter(kKitchenScene);
    const auto apple = take("apple.png");
    const auto carrot = take("carrot.png");
    const auto sausage = take("sausage.png");
    wait(2s);
    carry(sausage, screenCenter() + Vec2{-250, 200});
    wait(2s);
    toBoard(carrot);
    snap("shelf");
    // The place in the kitchen is remembered while the sausage sits on the shelf; it is compared
    // with the place it returns to at the end.
    const Food::Place before = sausage->pOldPosition.value();
    EXPECT_NEAR(before.position.x, screenCenter().x - 250, 60);
    // The shelf sets waiting dishes side by side, here 460 and 340 left of the centre, wherever
    // they lay in the kitchen.
    EXPECT_NEAR(apple->localToContent().x, screenCenter().x - 460, 5);
    EXPECT_NEAR(sausage->localToContent().x, screenCenter().x - 340, 5);

    pullDish(screenCenter() - Vec2{200, 0});
    wait(1500ms);
    EXPECT_NEAR(apple->position.x, screenCenter().x - 200, 10);
    slash(apple);
    // Two halves of the apple, the carrot and the sausage.
    EXPECT_THAT(foods(), SizeIs(4));
    shakeBottle("mustard", 2);
    EXPECT_EQ(sausage->pCookingData->mustard, 20);

    leaveStation();
    EXPECT_THAT(findAll("dish"), IsEmpty());
    EXPECT_THAT(foods(), SizeIs(4));
    EXPECT_LT(distance(sausage->localToContent(), before.position), 2);
    EXPECT_NEAR(sausage->rotation, before.rotation, 2);
    // Uncut food keeps the picture it came with; no baked copy is made for it.
    EXPECT_EQ(sausage->pPicture.directory, Directory::Resource);
}

TEST_F(CutTest, ADishIsSafeWhileItIsCarriedAndWhenTheStationIsLeftMeanwhile) {
    enter(kKitchenScene);
    const auto apple = takeAside("apple.png");
    toBoard(take("egg.png"));
    // Leaving starts first and the dish is grabbed during the change, so the finger is still down
    // when the kitchen appears and is lifted there.
    tap("stationback");
    down("dish");
    move({300, -100}, 3);
    EXPECT_TRUE(apple);
    move(screenCenter(), 3);
    waitForScene(kKitchenScene);
    up();
    wait(1500ms);
    ASSERT_THAT(foods(), SizeIs(2));
    EXPECT_FALSE(apple->pDragging);
    EXPECT_NEAR(apple->position.x, screenCenter().x, 300);
}

TEST_F(CutTest, FoodDroppedOnASecondIconComesBackWhole) {
    enter(kKitchenScene);
    const auto apple = take("apple.png");
    wait(2s);
    carry(apple, screenCenter() + Vec2{-250, 200});
    const auto egg = take("egg.png");
    open(actions());
    // The tap sends the egg off to the board, and the apple is dropped on the pot while that
    // change is under way. It has begun to fade when the egg's scene wins, so its alpha and scale
    // must be restored later.
    tap("knife");
    carry(apple, "pot");
    wait(100ms);
    EXPECT_LT(apple->alpha, 1);
    waitForScene(kCutScene);
    EXPECT_TRUE(egg->pModified);
    EXPECT_FALSE(apple->pModified);

    leaveStation();
    wait(1500ms);
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->alpha, 1);
    EXPECT_EQ(apple->scale, Vec2(1, 1));
    EXPECT_THAT(feed(apple), isGood());
}

TEST_F(CutTest, FoodOutlivesAStationThatCannotBeBuilt) {
    enter(kKitchenScene);
    const auto apple = take("apple.png");
    const auto egg = take("egg.png");
    struct Broken : Station {
        explicit Broken(App& app) : Station(app, {}) {}
        void buildAppliance() override {}
        void takeIn(Food&, std::optional<Vec2>, bool) override {}
        // Throws in the middle of building, when the egg's dish has already been handed to the
        // station by its group id.
        void onDishInside() override { throw Error("no lid"); }
    };
    app().define<Broken>("broken");
    enter("broken", StationParams{.groupId = egg->pGroupId});
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no lid")));
    enter(kKitchenScene);
    EXPECT_THAT(foods(), ElementsAre(apple, egg));
}

TEST_F(CutTest, TheBackKeyLeavesTheWholeKitchenWhichStartsAfresh) {
    enterGame("day", "deredadovevi");
    const auto waiting = take("egg.png");
    const auto apple = take("apple.png");
    toBoard(apple);
    // Unlike leaveStation, this gives up the whole kitchen: the food at the board, the food left
    // waiting and the baked picture file all go.
    pressBack();
    waitForScene("scenes.submenu");
    EXPECT_TRUE(shows("resource/common/backbutton.png"));
    EXPECT_FALSE(apple);
    EXPECT_FALSE(waiting);
    EXPECT_FALSE(engine().files().exists({"temptext1.png", Directory::Temporary}));

    enterGame("day", "deredadovevi");
    EXPECT_THAT(foods(), IsEmpty());
    // The board had set gravity to 50 when the kitchen was left, so 20 shows that the setting does
    // not carry over.
    EXPECT_EQ(collection().getGravity(), 20);
    const auto banana = take("banana.png");
    toBoard(banana);
    leaveStation();
    wait(1s);
    EXPECT_THAT(feed(banana), isGood());
}

TEST_F(CutTest, WithoutADishItShowsATestDishThatGoesNowhere) {
    enter(kCutScene);
    wait(2s);
    // Counts with findAll because these foods are the station's own sample; none of them reaches
    // the kitchen.
    EXPECT_THAT(findAll<Food>(), SizeIs(7));
    leaveStation();
    EXPECT_THAT(foods(), IsEmpty());
}

} // namespace
} // namespace daybook::kitchen
