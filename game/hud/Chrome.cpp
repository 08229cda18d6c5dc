#include "game/hud/Chrome.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/services/Service.h"
#include "game/hud/ChromeMediator.h"
#include <memory>

namespace {
// Here: this unit is linked in wherever the HUD is.
const bool registered = ZR::MVC::RegisterAttribute::Register<Chrome, ChromeMediator>();
}

void Chrome::Awake() { m_service.Install(std::dynamic_pointer_cast<Chrome>(shared_from_this())); }

void Chrome::OnDestroy() { m_service.Release(); }
