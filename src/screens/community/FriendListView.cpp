#include "screens/community/FriendListView.h"

#include "app/ScreenRegistry.h"

VURO_REGISTER_SCREEN(FriendListView)
