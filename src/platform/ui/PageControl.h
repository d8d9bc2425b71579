#pragma once

#include "platform/ui/Control.h"

namespace platform {

// A row of dots, one per page, the current one lit. A tap on the left half
// goes one page back, on the right half one forward, and sends value-changed;
// setting the page in code sends nothing.
class PageControl : public Control {
public:
    explicit PageControl(const Rect& frame = {});

    std::string_view className() const override { return "PageControl"; }

    int numberOfPages() const { return m_pages; }
    // Negative counts as 0; the current page stays within the pages.
    void setNumberOfPages(int pages);
    int currentPage() const { return m_current; }
    void setCurrentPage(int page);
    bool hidesForSinglePage() const { return m_hidesForSinglePage; }
    void setHidesForSinglePage(bool hides);
    // Whether the renderer draws the dots (a single page may hide them).
    bool showsDots() const { return !(m_hidesForSinglePage && m_pages <= 1); }

    void drawRect(GraphicsContext& context, const Rect& rect) override;

protected:
    void endTracking(const Touch& touch) override;

private:
    int m_pages = 0;
    int m_current = 0;
    bool m_hidesForSinglePage = false;
};

} // namespace platform
