// Tap the flying result: a sum or a difference is shown, numbers fly across the stage, and the child taps the
// one that is the result. The longer the result has not come, the likelier it is next.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/games/maths/operations.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"
#include "core/spineobject.hpp"

namespace daybook::maths {

/// A skeleton that carries a number or an expression.
class Flyer : public Group {
public:
    using Group::Group;

    std::string pValue;
    Ref<SpineObject> pSpine;
    Ref<Text> pText;
    bool pTouched = false;
};

class TapFlyingOperation : public GameAbstract {
public:
    explicit TapFlyingOperation(App& app) : GameAbstract(app, "maths.tapflyingoperation") {}

    void destroy() override;

private:
    /// In milliseconds, both ends included.
    struct TimeRange {
        int shortest = 0;
        int longest = 0;

        Duration draw(Random& random) const;
    };

    struct Puzzle {
        OperationRules rules;
        TimeRange crossing;
        TimeRange pause;

        static Puzzle read(const XmlNode& xml);
    };

    struct FlyerLook {
        SpineOptions skeleton;
        TextStyle style;
        Color color;
        Vec2 textPlace;
    };

    void build() override;
    void customStartGame() override;
    void nextIteration() override;

    void readFlyerLook(const XmlNode& xml);
    void launchAfter(Duration delay);
    void createFlyingObject();
    std::string drawValue();
    Ref<Flyer> addFlyer(std::string value);
    bool isHintFree() const { return pInstructions && !pHintRide; }
    void destroyFlyingObject(Flyer& flyer);
    void onTouchObject(Flyer& flyer);

    FlyerLook pLook;
    double pLeftBound = 0;
    double pRightBound = 0;
    Ref<SimpleText> pOperation;

    Puzzle pPuzzle;
    std::vector<Operation> pOldOperations;
    std::string pSolution;
    /// The next flyer is made to carry the result when a draw from 1 to 100 is below this.
    int pProb = 0;
    Handle pCreationTimer;
    std::vector<Ref<Flyer>> pFlyingObjects;
    /// The hint's way across the stage, beside a flyer.
    Handle pHintRide;
};

} // namespace daybook::maths
