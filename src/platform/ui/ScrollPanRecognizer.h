#pragma once

#include "platform/ui/GestureRecognizer.h"

namespace platform {

class ScrollView;

// The finger tracking of a scroll view. As a recogniser on the scroll view it
// sees every touch that lands anywhere inside it, whatever view the touch
// landed on and even after that view has scrolled away (a table gives a cell
// that leaves the screen back to its pool). Once the finger has moved far
// enough to drag, the gesture is the scroll view's: the touch is taken from the
// view it landed on (a button under the finger gets touch-cancelled, not
// touch-up), as on the platform.
class ScrollPanRecognizer : public GestureRecognizer {
public:
    ScrollPanRecognizer();

    void touchesBegan(const Touches& touches, const Event& event) override;
    void touchesMoved(const Touches& touches, const Event& event) override;
    void touchesEnded(const Touches& touches, const Event& event) override;
    void touchesCancelled(const Touches& touches, const Event& event) override;

private:
    ScrollView* scrollView() const;
};

} // namespace platform
