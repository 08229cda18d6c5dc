/*
 * Turns a page template into a tab: the copy is made under the panel, linked to its window,
 * configured, handed to the panel and then, if asked, re-based on the window's depth.
 */
#include "ui/frame/WindowPage.h"
#include "core/logging/ZRLog.h"
#include "engine/Resources.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRWindow.h"
#include "ui/pages/TabPanel.h"

std::shared_ptr<engine::SceneObject> AddWindowPage(const std::shared_ptr<TabPanel>& panel, const std::string& templatePath,
    const engine::Weak<ZRWindow>& window, const std::string& id, const std::string& title, std::string_view owner,
    const std::function<void(engine::SceneObject&)>& configure, bool rebase)
{
    // An empty path skips the load and ends in the same logged failure as a missing template.
    const auto tmpl = templatePath.empty() ? nullptr : engine::Resources::LoadTemplate(templatePath);
    if (!panel || !tmpl) {
        ZRLog::PrintfError(std::string(owner) + ": no template for page " + id);
        return nullptr;
    }
    auto object = engine::SceneObject::Instantiate(*tmpl, panel->ObjectPtr());
    if (auto page = object->GetComponent<ZRContent>())
        page->window = window;
    if (configure)
        configure(*object);
    // Before the panel takes it: the panel parks a page that is not open out of view.
    object->ResetTransform();
    panel->AddPage(id, title, object);
    // Skipped when the window is already gone; the page is still returned.
    if (auto w = window.Get(); w && rebase)
        ZRWindow::UpdateWindowDepth(*object, *w);
    return object;
}
