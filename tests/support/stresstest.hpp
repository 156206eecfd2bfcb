// The fixture of the tests that try to break the app by chance. Each plays rounds, and a round follows from
// its seed alone. These variables choose a longer run, or replay one round (see docs/stress.md):
//
//     DAYBOOK_SEEDS=17 or 1-500    the rounds
//     DAYBOOK_SECONDS=120          how long the toddler plays in each
#pragma once

#include "support/journey.hpp"
#include "support/toddler.hpp"

namespace daybook {

/// Where a round starts: a scene of the catalogue, a book's menu, or a scene of a book.
struct Place {
    std::string scene;
    std::string bookId;
    std::string bookScene;

    /// Fit to name a test.
    std::string name() const;
};

std::ostream& operator<<(std::ostream& stream, const Place& place);

/// All that the catalogue and the book files list.
std::vector<Place> everyPlace();

class StressTest : public JourneyTest {
public:
    StressTest();
    ~StressTest() override;

    /// Those of the environment, or else 1 to `usualCount`.
    static std::vector<std::uint64_t> seeds(int usualCount);
    static Duration playTime(Duration usual);
    /// For a round's own choices. It differs from test to test.
    static Random chanceOfRound(std::uint64_t seed);

    /// Starts the app on empty documents. Any six seeds in a row give every screen shape on both a desktop
    /// and an Android device.
    void beginRound(std::uint64_t seed);
    /// As a menu would, and up to the moment when the place takes touches.
    void goTo(const Place& place);
    /// Draws the screen, of which only the failures matter.
    void draw();
    /// As a parent would, by touches alone. Throws when there is no way.
    void goToMainMenu();
    /// Of all rounds together.
    Duration appTime() const { return pAppTime; }

private:
    void watchForHangs();
    void tryWayBack();

    std::unique_ptr<Owner> pWatch;
    Duration pAppTime{};
    bool pHasDrawn = false;
};

} // namespace daybook
