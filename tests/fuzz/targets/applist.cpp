// A list of other apps as a server sends it, looked through as the more-apps popup and button do.
#include "core/libs/crossselling/applist.hpp"
#include "core/app.hpp"
#include "fuzzing.hpp"

namespace daybook {

void fuzzOne(std::string_view input) {
    Driver& driver = appDriver();
    const HttpResponse answer{.status = 200, .body = std::string(input)};
    for (const XmlNode& listed : readApps(answer)) {
        for (const Distribution platform :
             {Distribution::Android, Distribution::Apple, Distribution::Amazon, Distribution::Oem})
            storeLink(listed, platform);
        isThisApp(listed, driver.app());
        isActive(listed.child("banner"));
        isActive(listed.child("icon"));
        listed.attribute("id", "");
        listed.child("banner").text();
        listed.child("icon").text();
    }
}

} // namespace daybook
