#pragma once
#include "engine/MainThreadQueue.h"

namespace engine {

// The process's main-thread queue, drained by the frame loop at the start of each frame.
MainThreadQueue& MainQueue();
// The thread that created the running Application (or first asked, before one exists).
bool IsMainThread();
void SetMainThreadToCurrent();

}
