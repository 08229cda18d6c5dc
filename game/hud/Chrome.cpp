#include "game/hud/Chrome.h"
#include "core/services/Service.h"
#include <memory>

void Chrome::Awake()
{
    Service<IChrome>::Install(std::dynamic_pointer_cast<Chrome>(shared_from_this()));
}

void Chrome::OnDestroy()
{
    // A newer HUD may have taken the service over already.
    if (Service<IChrome>::Get().get() == static_cast<IChrome*>(this))
        Service<IChrome>::Install(nullptr);
}
