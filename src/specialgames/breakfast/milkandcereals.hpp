// The second stage of breakfast: a carton or a box is tapped to bring it over the bowl, and the device is
// tilted to pour from it, until the bowl holds enough milk and cereal.
#pragma once

#include "engine/particles/emitter.hpp"
#include "specialgames/breakfast/bowl.hpp"
#include "specialgames/breakfast/stage.hpp"

namespace daybook::breakfast {

struct RecipientKind;

class MilkAndCereals : public Stage {
public:
    using Stage::Stage;

private:
    /// A milk carton or a cereal box. It turns about the middle of its right edge.
    struct Recipient : Group {
        Recipient(Engine& engine, const RecipientKind& kind, Vec2 home);

        void goHome();
        /// Ends the stream, and drops a pour or a piece that was about to come.
        void stopPouring();

        const RecipientKind& pKind;
        const Vec2 pHome;
        Ref<Image> pBackImage;
        /// Covers the opening, so that milk and cereal come from within.
        Ref<Image> pFrontImage;
        /// A carton's stream.
        Ref<Emitter> pEmitter;
        /// The stream has reached the bowl.
        bool pEmitterActive = false;
        /// It has arrived over the bowl.
        bool pActive = false;
        Handle pTimer;
    };

    void create() override;
    void didShow() override;
    /// Alone of all the games' scenes, it leaves the tweens of the app running. The pouring is silenced.
    void destroy() override { sounds().stopFX(); }

    void addRecipients(Vec2 shelf);
    void addSlider();

    void onAccelerometer(const Tilt& tilt);
    void onTapRecipient(Recipient& recipient);
    Recipient* getActiveRecipient() const;

    void onEnterFrame();
    void pourMilk(Recipient& carton);
    void pourCereal(Recipient& box);
    void createCereal(const Recipient& box);
    void raiseControls() const;

    Ref<Bowl> pBowl;
    Ref<Image> pFrontBar;
    Ref<Circle> pSlider;
    /// Over the bowl, or on its way there.
    Ref<Recipient> pChosen;
    double pTiltAngle = 0;
    /// For how many frames the hint has been shown beside an active recipient.
    int pAmount = 0;
};

} // namespace daybook::breakfast
