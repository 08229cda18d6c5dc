#pragma once
#include "engine/SceneObject.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TabPanel;
class ZRWindow;

// A tabbed dialog's page made from its template under the panel and shown in the dialog's
// window: configure (may be empty) sets it up before the panel takes it. Null, logged for
// owner, without a panel or a template.
std::shared_ptr<engine::SceneObject> AddWindowPage(const std::shared_ptr<TabPanel>& panel, const std::string& templatePath,
    const engine::Weak<ZRWindow>& window, const std::string& id, const std::string& title, std::string_view owner,
    const std::function<void(engine::SceneObject&)>& configure = {});
