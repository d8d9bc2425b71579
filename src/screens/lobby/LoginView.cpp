#include "screens/lobby/LoginView.h"
