#include "game/hud/Chrome.h"
#include "core/services/Service.h"
#include <memory>

void Chrome::Awake() { m_service.Install(std::dynamic_pointer_cast<Chrome>(shared_from_this())); }

void Chrome::OnDestroy() { m_service.Release(); }
