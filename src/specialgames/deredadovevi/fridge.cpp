/*
 * Fills a scrolling, two-column fridge with the foods of the food file, and slides it in and out.
 * The work comes in two stages that share one Tracing: making a FridgeStock reads the foods, loads
 * the pictures of those without an outline and starts threads that trace them, then the Fridge's
 * constructor waits for those threads and makes the foods. What could be made ends up in pItems,
 * which sets the places, the number of shelves and the taps. Opening and scrolling start a timer
 * that shuts the fridge again, and shutting it cancels that timer.
 */
#include "specialgames/deredadovevi/fridge.hpp"

#include "engine/base/threadjob.hpp"
#include "engine/display/outline.hpp"
#include "engine/engine.hpp"
#include "engine/widgets/scrollview.hpp"
#include "specialgames/deredadovevi/names.hpp"

#include <system_error>

namespace daybook::kitchen {
namespace {

constexpr double kTravel = 550;
constexpr double kInsideWidth = 572;
constexpr double kFirstShelfY = 117;
constexpr double kShelfHeight = 177;
constexpr double kBottomHeight = 344;
constexpr std::size_t kColumns = 2;

// Row 0 starts at 117 and row 2 at 117 + 2 * 177 = 471. One past the last row gives the top of the
// fridge's bottom part.
double shelfTop(std::size_t row) {
    return kFirstShelfY + kShelfHeight * static_cast<double>(row);
}

/// Where the middle of an item's bottom edge goes.
Vec2 footOf(std::size_t item) {
    // Items run left to right, then down: item 0 stands at (180, 267), and item 3, in column 1 of
    // row 1, at (410, 444).
    return {180 + 230 * (item % kColumns), shelfTop(item / kColumns) + 150};
}

} // namespace

/// Each outline is counted from the picture's corner, as the food file's own would be. A food that cannot be
/// traced is left without, to fail as it is made.
struct FridgeStock::Tracing {
    // Both the most threads there can be and the stride with which each walks the pictures. The
    // two must stay equal, or pictures would be skipped or traced twice.
    static constexpr std::size_t kTracers = 4;

    explicit Tracing(Engine& engine) : items(loadFoodFile(engine).children("item")) {
        // Read backwards, so the last item of the file comes first in the fridge.
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            try {
                foods.emplace_back(FoodParams::of(*item));
            } catch (const Error& error) {
                // An empty entry keeps foods in step with the reversed items; addItems relies on
                // equal indexes to find the item again for its error.
                foods.emplace_back();
                leaveOut(engine, *item, error);
            }
        // A second loop, because pictures keeps pointers into foods: they hold only once foods has
        // stopped growing. Foods that bring their own vertices are not traced.
        for (auto& food : foods)
            if (food && food->vertices.empty())
                try {
                    pictures.emplace_back(&*food, engine.textures().load(kFolder.image("food/" + food->id)));
                } catch (const Error&) {
                }
        // With three pictures only three threads are started, as a fourth would have nothing to
        // do.
        for (std::size_t first = 0; first < std::min(kTracers, pictures.size()); ++first)
            try {
                tracers.emplace_back([this, first] { trace(first); });
            } catch (const std::system_error&) {
                // With fewer threads, or none, each food traces its own as it is made.
            }
    }

    static void leaveOut(Engine& engine, const XmlNode& item, const Error& error) {
        engine.log().error("The food \"{}\" is left out of the fridge: {}", item.text(), error.what());
    }

    // Of ten pictures, the thread with first = 1 takes 1, 5 and 9. No two threads touch the same
    // entry and neither vector changes size meanwhile, so no lock is needed.
    void trace(std::size_t first) {
        for (std::size_t at = first; at < pictures.size(); at += kTracers)
            try {
                const TexturePtr& picture = pictures[at].second;
                Outline outline = outlineOf(*picture);
                // Moves the points from the picture's centre to its corner: in a picture of 100 by
                // 60, (-50, -30) becomes (0, 0).
                for (Vec2& point : outline)
                    point += picture->size().center();
                // Stored only when complete, so a failure on the way leaves the vertices empty,
                // not half filled. It is caught for each picture, and the thread goes on with its
                // next.
                pictures[at].first->vertices = std::move(outline);
            } catch (const std::exception&) {
            }
    }

    // Destroying the jobs waits for them. Until then the threads may be writing vertices, so foods
    // must not be read before this.
    void wait() { tracers.clear(); }

    std::vector<XmlNode> items;
    /// From the last item to the first, and none where an item cannot be read.
    std::vector<std::optional<FoodParams>> foods;
    std::vector<std::pair<FoodParams*, TexturePtr>> pictures;
    /// Last, so that they are waited for before what they fill goes.
    std::vector<ThreadJob> tracers;
};

// The threads hold a pointer to the Tracing, so it lives on the heap and stays where it is when
// the stock is moved.
FridgeStock::FridgeStock(Engine& engine) : pTracing(std::make_unique<Tracing>(engine)) {}
FridgeStock::FridgeStock(FridgeStock&&) noexcept = default;
FridgeStock& FridgeStock::operator=(FridgeStock&&) noexcept = default;
// Defaulted here and not in the header, where Tracing is incomplete and a unique_ptr could not
// delete it.
FridgeStock::~FridgeStock() = default;

// The stock is taken by value and goes when the constructor ends; each Food has by then been made
// from it. The tap listeners keep copies of `onTapItem`, so the caller's may go too.
Fridge::Fridge(Engine& engine, Group& kitchen, double edge, FridgeStock stock,
               const std::function<void(Food&)>& onTapItem)
    : SlidingPanel(engine, kitchen, edge - kTravel, edge) {
    name = "fridge";
    const double height = engine.screen().height();
    pBackground =
        addAt<Image>({0, height / 2}, kFolder.image("kitchen/fridgebackground.png"), Size{705, 750});
    pBackground->anchor.x = 0;

    const auto inside = addAt<ScrollView>({kInsideWidth / 2, height / 2}, Size{kInsideWidth, height});
    // Each scroll starts the three seconds afresh, so the fridge does not shut while someone is
    // looking through it.
    listen(inside->scrolled, [this] { startFridgeTimer(); });
    addItems(inside->content(), *stock.pTracing);
    // After addItems, since the number of shelves follows from how many foods were really made.
    inside->scrollHeight = addShelves(inside->content());
    for (const auto& item : pItems)
        item->onTap([onTapItem, &item = *item] {
            onTapItem(item);
            return true;
        });
    addEdgeStrip(
        {560, 0, 685, height}, [this](const Touch& touch) { onSwipeFridge(touch); },
        [this] { toggleFridgeVisibility(); });
}

void Fridge::addItems(Group& inside, FridgeStock::Tracing& stock) {
    stock.wait();
    for (std::size_t at = 0; at < stock.foods.size(); ++at) {
        if (!stock.foods[at])
            continue;
        try {
            const auto food = inside.add<Food>(*stock.foods[at]);
            // Placed by pItems.size() and not by `at`, so a food that is left out leaves no gap. A
            // food 100 high in the first place is centred at y 217, with its lower edge at 267.
            food->position = footOf(pItems.size()) - Vec2{0, food->size().height / 2};
            pItems.push_back(food);
        } catch (const Error& error) {
            // Counts from the end as foods does: of ten items, `at` 0 is the last one, items[9].
            FridgeStock::Tracing::leaveOut(engine(),
                                           *(stock.items.rbegin() + static_cast<std::ptrdiff_t>(at)), error);
        }
    }
}

double Fridge::addShelves(Group& inside) const {
    const auto addBehind = [&inside](const char* file, double top, double height) {
        const auto part = inside.addAt<Image>({kInsideWidth / 2, top + height / 2}, kFolder.image(file),
                                              Size{kInsideWidth, height});
        // Sends the part behind the foods already there. Each later part also goes behind the
        // earlier ones, so the top, 119 high, covers the first 2 points of the shelf that starts
        // at 117.
        part->toBack();
    };
    // Rounds up: five foods need three rows, and none need none, which puts the bottom right under
    // the top.
    const std::size_t rows = (pItems.size() + kColumns - 1) / kColumns;
    addBehind("kitchen/fridgetop.png", 0, 119);
    for (std::size_t row = 0; row < rows; ++row)
        addBehind("kitchen/fridgeshelf.png", shelfTop(row), kShelfHeight);
    addBehind("kitchen/fridgebottom.png", shelfTop(rows), kBottomHeight);
    // For three rows this is 117 + 531 + 344 = 992.
    return shelfTop(rows) + kBottomHeight;
}

void Fridge::showFridge() {
    slideOpen();
    // A food may have been hidden while its copy was carried off, so each opening brings all of
    // them back.
    for (const auto& item : pItems)
        item->visible = true;
    startFridgeTimer();
}

/// A shut fridge has nothing left to shut: were its timer to run on, it could take the kitchen back from
/// under the open dresser.
void Fridge::hideFridge(Pace pace) {
    cancelFridgeTimer();
    slideShut(pace);
}

void Fridge::onSwipeFridge(const Touch& touch) {
    switch (followSwipe(touch)) {
    case Swipe::Toggle: toggleFridgeVisibility(); break;
    case Swipe::Shut: hideFridge(); break;
    case Swipe::Nothing: break;
    }
}

void Fridge::startFridgeTimer(Duration time) {
    // Replaces the earlier timer, so only the latest use of the fridge counts.
    pTimer.replace(after(time, [this] { hideFridge(); }));
}

bool Fridge::covers(Vec2 point) const {
    // A shut fridge covers nothing, even where its picture still reaches into the screen.
    return isOpen() && pBackground->contentBounds().contains(point);
}

} // namespace daybook::kitchen
