#include "screens/community/FriendListView.h"
