#pragma once

#include "platform/ui/ScrollView.h"

// A scroll view that lets taps through: the end of a touch that did not drag
// goes first to the view behind (the Caro board's cells), then to the scroll
// view as usual.
class CustomUIScrollView : public platform::ScrollView {
public:
    using ScrollView::ScrollView;

    std::string_view className() const override { return "CustomUIScrollView"; }

    void touchesEnded(const platform::Touches& touches, const platform::Event& event) override;
};
