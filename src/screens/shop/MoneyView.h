#pragma once

#include "app/ui/VuroViewController.h"

// The money and top-up screen. For now an empty screen of its class: the
// top-up list comes with the shop work.
class MoneyView : public VuroViewController {
public:
    MoneyView() : VuroViewController("MoneyView") {}
};
