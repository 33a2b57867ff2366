#include "app/T_Application.h"

T_Application G_Application;
