#include "platform/ui/ViewMarks.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

struct Marks {
    std::vector<View*> views;
    bool overflowed = false;
};

// Never destroyed: a view that a static owns (a dialog still up as the program
// ends) forgets its mark after the other statics are gone.
Marks& marks()
{
    static Marks& marked = *new Marks;
    return marked;
}

} // namespace

void ViewMarks::mark(View& view)
{
    Marks& marked = marks();
    if (marked.overflowed || std::find(marked.views.begin(), marked.views.end(), &view) != marked.views.end())
        return;
    if (marked.views.size() == most) {
        marked.overflowed = true;
        marked.views.clear();
        return;
    }
    marked.views.push_back(&view);
}

void ViewMarks::forget(View& view)
{
    std::erase(marks().views, &view);
}

std::optional<std::vector<View*>> ViewMarks::take()
{
    Marks& marked = marks();
    std::optional<std::vector<View*>> views;
    if (!marked.overflowed)
        views = std::move(marked.views);
    marked.views.clear();
    marked.overflowed = false;
    return views;
}

} // namespace platform
