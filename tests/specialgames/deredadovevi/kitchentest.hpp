// The fixture of the kitchen's tests: the things that a child does there, by touches.
#pragma once

#include "engine/render/renderer.hpp"
#include "specialgames/deredadovevi/character.hpp"
#include "specialgames/deredadovevi/fridge.hpp"
#include "specialgames/deredadovevi/glass.hpp"
#include "specialgames/deredadovevi/station.hpp"
#include "support/journey.hpp"

namespace daybook::kitchen {

class KitchenTest : public JourneyTest {
public:
    KitchenTest() { options.platform = Platform::Android; }

    ObjectHelper& collection() { return app().kept<ObjectHelper>(); }
    Foods foods() { return collection().getObjects(); }
    Ref<Character> character() { return findEvenHidden("character.json").as<Character>(); }
    Ref<Fridge> fridge() { return findEvenHidden("fridge").as<Fridge>(); }
    Ref<SlidingPanel> actions() { return findEvenHidden("actions").as<SlidingPanel>(); }

    /// Stocks the fridge with these `item` elements alone, and enters the hub.
    void enterWith(const std::string& items) {
        writeResource(kFolder.image("food/food.xml"), "<items>" + items + "</items>");
        enter(kKitchenScene);
    }

    void open(const Ref<SlidingPanel>& panel) {
        if (!panel->isOpen())
            tap(panel->name + "strip");
        wait(400ms);
    }

    /// Takes a food, such as "apple.png", from the top shelves of the fridge as a dish of its own, and lets
    /// it land.
    Ref<Food> take(const std::string& picture) {
        open(fridge());
        for (const auto& item : fridge()->pItems)
            if (item->pId() == picture)
                tap(gripOn(*item));
        const auto food = foods().at(foods().size() - 1);
        wait(1500ms);
        return food;
    }

    /// The same, and then puts it on the left of the table, out of the next one's way.
    Ref<Food> takeAside(const std::string& picture) {
        const auto food = take(picture);
        waitUntil([&] { return !fridge()->isOpen(); });
        wait(400ms);
        carry(food, screenCenter() + Vec2{-200, 220});
        return food;
    }

    /// A point of the screen that lies on the food, whose middle may not, and where nothing lies over it, if
    /// there is such a point.
    Vec2 gripOn(const Food& food) {
        const auto corners = triangulate(food.outline());
        std::vector<std::pair<double, Vec2>> middles;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec2 a = food.outline()[corners[i]], b = food.outline()[corners[i + 1]],
                       c = food.outline()[corners[i + 2]];
            middles.emplace_back(cross(b - a, c - a), food.localToContent((a + b + c) / 3));
        }
        std::ranges::sort(middles, std::greater{}, [](const auto& middle) { return middle.first; });
        for (const auto& [area, middle] : middles) {
            std::vector<Ref<DisplayObject>> hits;
            engine().stage().hitTest(middle, hits);
            if (!hits.empty() && hits.front().get() == &food)
                return middle;
        }
        return middles.empty() ? food.localToContent() : middles.front().second;
    }

    /// Drags a food until its origin is at `to`, and lets go.
    void carry(const Ref<Food>& food, const Spot& to) {
        const Vec2 grip = gripOn(*food);
        down(grip);
        move(centerOf(to) + (grip - food->localToContent()), 6);
        up();
    }

    /// Whether a touch at its grip reaches it, rather than what lies over it.
    bool canGrip(const Food& food) {
        std::vector<Ref<DisplayObject>> hits;
        engine().stage().hitTest(gripOn(food), hits);
        return !hits.empty() && hits.front().get() == &food;
    }

    /// Drops a food on an icon: "grill", "mixer", "knife", "pot" or "fryer". A food that the open panel of
    /// icons covers is first fetched from under it, as a child would.
    void sendTo(const Ref<Food>& food, const std::string& icon, const char* station) {
        open(actions());
        if (!canGrip(*food)) {
            tap("actionsstrip");
            wait(400ms);
            carry(food, screenCenter() + Vec2{-150, 220});
            open(actions());
        }
        carry(food, icon);
        waitForScene(station);
    }

    void leaveStation() {
        tap("stationback");
        waitForScene(kKitchenScene);
    }

    /// Of "mustard", "ketchup", "mayo", "salt" or "pepper".
    void shakeBottle(const std::string& id, int times) {
        const Vec2 low = screenCenter() - Vec2{0, 100};
        down(id);
        for (int shake = 0; shake < times; ++shake) {
            move(low, 2);
            move(low - Vec2{0, 60}, 2);
        }
        up();
        wait(400ms);
    }

    /// Pulls the leftmost dish off a station's shelf.
    void pullDish(Vec2 to) { drag(findAll("dish").at(0), to); }

    /// Gives the name of the character's reaction, as it begins.
    std::string feed(const Ref<Food>& food) {
        waitUntil([&] { return character()->isIdle(); });
        carry(food, character()->mouth());
        return reaction();
    }

    /// Waits for the glass to fill, and carries it to the character.
    std::string serveDrink() {
        wait(1600ms);
        drag("glass", character()->mouth());
        return reaction();
    }

    std::string reaction() {
        std::string playing;
        waitUntil(
            [&] {
                playing = character()->getCurrentAnimation().value_or("idle");
                return playing != "idle" && playing != "crunch" && playing != "drink";
            },
            2s, "a reaction");
        return playing;
    }

    Bitmap lookOf(Food& food) {
        const double rotation = std::exchange(food.rotation, 0);
        Bitmap look = engine().renderer().capture(food, 2);
        food.rotation = rotation;
        return look;
    }

    /// The mean, from 0 to 255, over every channel as it shows on black.
    static double difference(const Bitmap& a, const Bitmap& b) {
        if (a.pixels.size() != b.pixels.size())
            return 255;
        double sum = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            sum += std::abs(a.pixels[i] * a.pixels[i | 3] - b.pixels[i] * b.pixels[i | 3]) / 255.0;
        return sum / static_cast<double>(a.pixels.size());
    }

    static auto isGood() { return testing::AnyOf("delicious", "goodtaste"); }
    static auto isBad() { return testing::AnyOf("badtaste", "sour", "strangetaste", "uneatable"); }
};

} // namespace daybook::kitchen
