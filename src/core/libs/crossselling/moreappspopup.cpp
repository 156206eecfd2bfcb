/*
 * Fills the panel with the app list, taken from Marketing if an earlier opening left it there and
 * requested otherwise. Until then a loading text stands in its place, and it turns into the error
 * message if no apps come back. Each listed app that passes the checks becomes an entry in a
 * scroll view, and its icon is fetched separately and added when it arrives. Hiding the scene
 * cancels what is still pending, so no callback reaches entries that are gone.
 */
#include "core/libs/crossselling/moreappspopup.hpp"

#include "core/config.hpp"
#include "core/libs/crossselling/applist.hpp"
#include "core/libs/crossselling/marketingpopup.hpp"
#include "core/libs/localize.hpp"
#include "core/libs/navigationbuttons/devicenavigationbuttonsmanager.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"
#include "engine/system/links.hpp"
#include "engine/widgets/scrollview.hpp"

namespace daybook {
namespace {

constexpr Color kPlum = Color::hex(0x7c2e58);
constexpr Color kTitleColor = Color::hex(0xffeb39);
constexpr Bounds kList{200, 181, 1120, 776};
constexpr double kListMargin = 15;
constexpr Size kEntrySize{444, 146};
constexpr Vec2 kFirstPlace{232, 80};
// Wider and taller than kEntrySize, which leaves gaps of 16 between the columns and 14 between the
// rows.
constexpr Vec2 kPlacePitch{460, 160};

// One that is taller than its entry would take the taps of those below, or be too large to draw at all.
void addTitle(const std::string& words, Group& entry) {
    // Placed by its top-left corner, measured from the entry's middle: it starts 10 below the
    // upper edge and ends, at 270 wide, 22 short of the right one.
    const auto title = entry.addAt<Text>({-70, -63}, words, TextStyle{"Questrian", 25, 270}, kTitleColor);
    title->anchor = {0, 0};
    if (title->size().height > kEntrySize.height)
        title->remove();
}

void placeIcon(const File& icon, Group& entry) {
    entry.addAt<Image>({-145, 0}, icon, Size{119, 119});
}

} // namespace

void MoreAppsPopup::create() {
    pPopup = view().add<MarketingPopup>(app(), [this] { close(); });
    // Without a panel there is nowhere to put the text or the list, so no request is sent either.
    if (!pPopup->isWhole())
        return;
    pLoadingText = pPopup->panel().addAt<Text>({screen().center().x, 470}, app()._->t("LOADING..."),
                                               TextStyle{"Bariol-Bold", 60, 600, Align::Center}, kPlum);
    if (const auto& known = app().kept<Marketing>().gMoreAppsXML; !known.empty())
        return parseXML(known);
    engine().network().get(*this, app().build().fileEndpoint + kPopupListPath,
                           [this](const HttpResponse& answer) { onGetMoreAppsButton(answer); });
}

void MoreAppsPopup::close() {
    if (auto* backKey = app().kept<Marketing>().gDeviceNavigationButtonsManager)
        backKey->onCloseMoreApps();
    scenes().hideOverlay();
}

void MoreAppsPopup::onGetMoreAppsButton(const HttpResponse& answer) {
    // Binds to the kept list, not to a temporary. A failed answer leaves that list empty, so the
    // next opening asks again.
    const auto& apps = app().kept<Marketing>().gMoreAppsXML = readApps(answer);
    if (apps.empty())
        pLoadingText->setText(app()._->t("Connection failed. Check your internet connection."));
    else
        parseXML(apps);
}

void MoreAppsPopup::parseXML(const std::vector<XmlNode>& apps) {
    pLoadingText->visible = false;
    auto list = pPopup->panel().addAt<ScrollView>(kList.center(), kList.size());
    list->topPadding = list->bottomPadding = kListMargin;
    pPopup->frame(*list);
    int place = 0;
    for (const XmlNode& listed : apps) {
        if (const auto entry = createBanner(list->content(), listed)) {
            // Fills row by row: place 3 is column 1, row 1, which gives (692, 240). Apps that were
            // left out do not advance the place, so they leave no holes.
            entry->position = kFirstPlace + kPlacePitch * Vec2{place % 2, place / 2};
            ++place;
        }
    }
}

Ref<Group> MoreAppsPopup::createBanner(Group& list, const XmlNode& listed) {
    // Decided before anything is added to the list, so an app without a link for this platform,
    // this app itself or one whose icon is not active leaves nothing behind.
    const auto link = storeLink(listed, app().gConfig->pPlatform);
    if (!link || isThisApp(listed, app()) || !isActive(listed.child("icon")))
        return nullptr;

    auto entry = list.add<Group>();
    entry->add<Image>("resource/marketingpopups/moreappbg.png", kEntrySize);
    addTitle(app()._->getTranslationFromXML(listed.child("title")).value_or(""), *entry);
    entry->addAt<Text>({125, 34}, app()._->t("FREE"), TextStyle{"Questrian", 20, 150, Align::Center}, kPlum);
    // The link and the id are captured as copies because the tap comes after this call has
    // returned.
    entry->onTap([this, bundleId = listed.child("appbundleid").value(), link] {
        AnalyticsParams params{{"custom_event", true}};
        if (bundleId)
            params.push_back({"app_id", *bundleId});
        app().analyticsLog("ad_cp_moreappsbannerclick", params);
        engine().links().open(*link);
    });
    loadIcon(entry, listed);
    return entry;
}

void MoreAppsPopup::loadIcon(const Ref<Group>& entry, const XmlNode& listed) {
    // The prefix keeps these files apart from the button's in the same directory: for the id "a"
    // this is moreapp-a.png, there a.png.
    const File icon{"moreapp-" + listed.requireAttribute("id") + ".png", Directory::Temporary};
    fetchPicture(*this, listed.child("icon").text(), icon.name, [entry, icon](Fetched fetched) {
        if (fetched == Fetched::There)
            placeIcon(icon, *entry);
    });
}

} // namespace daybook
