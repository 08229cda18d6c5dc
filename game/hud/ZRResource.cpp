#include "game/hud/ZRResource.h"
#include "engine/ui/UIToggle.h"

void ZRResource::ClearResourceSelectStatus()
{
    for (const auto& toggle : resourceToggles)
        if (auto t = toggle.Get())
            t->Set(false, false);
}
