/*
 * Pairs the blocked players view with its mediator during static initialisation; Awake only refers
 * to that constant.
 */
#include "game/social/SettingsBlockedPlayersView.h"
#include "core/mvc/RegisterAttribute.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<SettingsBlockedPlayersView, SettingsBlockedPlayersViewMediator>();

}

void SettingsBlockedPlayersView::Awake() { (void)registered; }
