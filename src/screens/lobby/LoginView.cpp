#include "screens/lobby/LoginView.h"

#include "app/ScreenRegistry.h"

VURO_REGISTER_SCREEN(LoginView)
