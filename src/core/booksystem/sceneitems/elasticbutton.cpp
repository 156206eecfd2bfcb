#include "core/booksystem/sceneitems/elasticbutton.hpp"

#include "core/app.hpp"
#include "core/displayextensions/squash.hpp"
#include "core/soundmanager.hpp"

namespace daybook {
namespace {

constexpr Duration kCallbackDelay = 300ms;

} // namespace

void ElasticButtonItem::build() {
    pMainImage = addImage(*pDisplayGroup, pItemXML);
    squashOnPress(*pDisplayGroup,
                  {.onPress = [this] { pTimer.cancel(); }, .onRelease = [this] { release(); }});
    pDisplayGroup->swallowTouches();
    // A callback may well hold a handle to its own button.
    atEnd([this] { pCallback = nullptr; });
}

void ElasticButtonItem::release() {
    app().gSoundManager->playFX("tap");
    pTimer.replace(after(kCallbackDelay, [this] {
        // A copy, since the callback may replace itself.
        if (const Callback callback = pCallback)
            callback();
    }));
}

} // namespace daybook
