#pragma once

// Installs the item model's services for the layers below it (the toasts' Service<IToastItems>).
// They look the item proxy up on every call, so they outlive soft restarts, and answer as
// for an unknown item while it is absent.
void InstallItemServices();
