/*
 * Wraps a bare name in a new notification and broadcasts it through the facade.
 */
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include <memory>

void DefaultNotication::Send(std::string_view name) { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<DefaultNotication>(name)); }
