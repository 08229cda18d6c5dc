/*
 * Registers the page with its mediator during the program's static initialisation.
 */
#include "game/war/SelectRallyTime.h"
#include "core/mvc/RegisterAttribute.h"

namespace {
const bool registered = ZR::MVC::RegisterAttribute::Register<SelectRallyTime, SelectRallyTimeMediator>();
}

void SelectRallyTime::Awake() { (void)registered; }
