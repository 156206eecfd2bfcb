// The pages of a book scene that is wider than the screen: which is current, and how far apart they lie.
#pragma once

#include "core/booksystem/actiontarget.hpp"
#include "core/libs/xmlnode.hpp"

#include <deque>

namespace daybook {

class ActionsManager;

/// Its display group is never shown: it only carries the events "enterPage" and "leavePage".
struct Page : ActionTarget {
    /// From 1.
    int number = 0;
    /// The scroll position at which the page is in view.
    double leftbound = 0;
    double rightbound = 0;
};

class PagesManager {
public:
    /// Makes the first page current.
    void build(const XmlNode& pagesXML, ActionsManager& actionsManager);
    void destroy();

    /// Null without pages.
    const Page* currentPage() const { return pPages.empty() ? nullptr : &pPages[pCurrentPage]; }
    std::optional<std::pair<double, double>> getCurrentBounds() const;
    const Page* getPageById(std::string_view id) const;
    bool isFreeMovement() const { return pFreeMovement; }

    // Each makes that page current and gives the distance to it: 0 when there is no such page.
    double nextPage() { return turnTo(pCurrentPage + 1); }
    double previousPage() { return pCurrentPage > 0 ? turnTo(pCurrentPage - 1) : 0; }
    double lastPage() { return pPages.empty() ? 0 : turnTo(pPages.size() - 1); }

    /// The payload of both is the `const Page*`.
    void dispatchEnterEvent(const Page& page) const { page.pDisplayGroup->dispatch("enterPage", &page); }
    void dispatchLeaveEvent(const Page& page) const { page.pDisplayGroup->dispatch("leavePage", &page); }

private:
    void createPage(const XmlNode& pageXML, ActionsManager& actionsManager);
    double turnTo(std::size_t index);

    /// Pages always snap.
    const bool pFreeMovement = false;
    std::deque<Page> pPages;
    std::size_t pCurrentPage = 0;
};

} // namespace daybook
