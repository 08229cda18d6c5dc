#pragma once
#include "engine/SceneObject.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TabPanel;
class ZRWindow;

// A tabbed dialog's page made from its template under the panel and shown in the dialog's
// window: configure (may be empty) sets it up before the panel takes it. Its panels are
// re-based on the window's depth unless rebase is off: a dialog that makes its pages while
// its window loads it leaves that to the window, which re-bases the whole dialog once
// loaded (twice re-based, a page would sit in the band of the window above). Null, logged
// for owner, without a panel or a template.
std::shared_ptr<engine::SceneObject> AddWindowPage(const std::shared_ptr<TabPanel>& panel, const std::string& templatePath,
    const engine::Weak<ZRWindow>& window, const std::string& id, const std::string& title, std::string_view owner,
    const std::function<void(engine::SceneObject&)>& configure = {}, bool rebase = true);
