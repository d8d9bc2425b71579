#include "screens/shop/MoneyView.h"

#include "app/ScreenRegistry.h"

VURO_REGISTER_SCREEN(MoneyView)
