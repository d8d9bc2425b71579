#include "screens/shop/LottoSubView.h"

#include "app/ScreenRegistry.h"

VURO_REGISTER_SCREEN(LottoSubView)
