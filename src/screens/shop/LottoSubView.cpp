#include "screens/shop/LottoSubView.h"
