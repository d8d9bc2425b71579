/*
 * Hands the end of a touch to the next responder while isDragging() is false, then runs the base
 * handling either way.
 */
#include "app/ui/CustomUIScrollView.h"

#include "platform/ui/InterfaceLoader.h"

void CustomUIScrollView::touchesEnded(const platform::Touches& touches, const platform::Event& event)
{
    if (!isDragging()) {
        if (auto* next = nextResponder())
            next->touchesEnded(touches, event);
    }
    ScrollView::touchesEnded(touches, event);
}

VURO_REGISTER_VIEW_CLASS(CustomUIScrollView)
