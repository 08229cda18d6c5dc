#include "app/startup/AppServices.h"

void InstallAppServices() { }
