#include "screens/community/MessageView.h"

#include "app/ScreenRegistry.h"

VURO_REGISTER_SCREEN(MessageView)
