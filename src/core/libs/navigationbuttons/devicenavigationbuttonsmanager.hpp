// The hardware back key of Android. It leads where the back button does, and on from the main menu out of the
// app.
#pragma once

#include "engine/base/owner.hpp"
#include "engine/input/events.hpp"

namespace daybook {

class App;

class DeviceNavigationButtonsManager : public Owner {
public:
    explicit DeviceNavigationButtonsManager(App& app);

    /// True when the key was the back key's release, and was acted on.
    bool onKeyEvent(const Key& key);
    void navigationActions();
    /// Lets a shake stand in for the key, once a developer makes it a tilt listener.
    void testingKeys(const Tilt& tilt);
    void onCloseMoreApps() { pTouches = 0; }
    void destroy() { pEventCallback.cancel(); }

    int pTouches = 0;

private:
    App& pApp;
    Handle pEventCallback;
};

} // namespace daybook
