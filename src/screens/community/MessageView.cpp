#include "screens/community/MessageView.h"
