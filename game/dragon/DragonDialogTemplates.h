#pragma once
#include "engine/SceneObject.h"
#include <memory>

// The builders of the dragon dialog ("dragon_content"), the travel dialog
// ("dragon_traval_confirm") and the seven-day pack ("dragon_sevendays_login_content").
namespace DragonDialogTemplates {

void BuildDragonDialog(const std::shared_ptr<engine::SceneObject>& root);
void BuildTravalConfirm(const std::shared_ptr<engine::SceneObject>& root);
void BuildSevenDaysLogin(const std::shared_ptr<engine::SceneObject>& root);

}
