#pragma once

#include "platform/ui/TextRange.h"

#include <string>

namespace platform {

class TextView;

class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;

    virtual bool textViewShouldBeginEditing(TextView&) { return true; }
    virtual void textViewDidBeginEditing(TextView&) {}
    virtual bool textViewShouldEndEditing(TextView&) { return true; }
    virtual void textViewDidEndEditing(TextView&) {}
    // Whether typing may replace `range` (UTF-16 units) with `text`; "" deletes.
    virtual bool textViewShouldChangeTextInRange(TextView&, TextRange /*range*/, const std::string& /*text*/) { return true; }
    // The text changed by typing (not by setText).
    virtual void textViewDidChange(TextView&) {}
};

} // namespace platform
