#include "screens/shop/MoneyView.h"
