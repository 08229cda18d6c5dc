#pragma once

// Installs, once per process, the implementations that the lower layers reach through
// their service interfaces (alerts, screen, quick window, platform hooks, templates).
void InstallAppServices();
