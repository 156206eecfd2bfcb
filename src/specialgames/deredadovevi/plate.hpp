// The plate on the table, which slides with the tilt, breaks when it falls off, and comes back.
#pragma once

#include "engine/display/shapes.hpp"

namespace daybook::kitchen {

class Plate : public Image {
public:
    explicit Plate(Engine& engine);

    void onAccelerometer(double tilt);
    /// Glides back to the middle of the table.
    void restore();
    /// A broken plate then stays away until it is restored.
    void cancelRestore();

private:
    void shatter();

    double pSpeed = 0;
    /// From breaking until it is back.
    bool pIsAnimating = false;
    Handle pRestoreTimer;
};

} // namespace daybook::kitchen
