/*
 * Fills the search page with a player tab and an alliance tab, and keeps the window's title and
 * paper in step with it. The mediator sets the title and the paper when the page is created, Start
 * builds the tabs from their templates, and OnDisable puts the paper back. The pages share this
 * view's window, which has to be set before Start runs.
 */
#include "game/player/settings/SettingsSearchView.h"
#include "content/resources/PrefabManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<SettingsSearchView, SettingsSearchMediator>();

// A page without a window, or a window without a head, is left as it is.
void SetSearchTitle(const ZRContent& page)
{
    auto window = page.window.Get();
    auto head = window ? window->head.Get() : nullptr;
    if (head)
        head->setTitle(ZR::Translate("settings.search"));
}

}

void SettingsSearchView::Start()
{
    (void)registered;
    auto panel = tabPage.Get();
    if (!panel)
        return;
    // The panel keeps the handler, so it holds the view weakly and does nothing once the view is
    // gone.
    engine::Weak<SettingsSearchView> weak(std::static_pointer_cast<SettingsSearchView>(shared_from_this()));
    // Added before the tabs are created, so a page opened while they are being added is heard too.
    // The tab's index is ignored, as both tabs use the same title.
    panel->TabPageOpenHandler.Add([weak](int) {
        if (auto view = weak.Get())
            SetSearchTitle(*view);
    });
    CreateTab(ContentID::SETTINGS_SEARCH_PLAYER_CONTENT, ZR::Translate("common.lord"));
    CreateTab(ContentID::SETTINGS_SEARCH_ALLIANCE_CONTENT, ZR::Translate("common.alliance"));
    if (auto bar = panel->tab.Get())
        bar->setColorButtonColor(0);
}

void SettingsSearchView::CreateTab(std::string_view contentID, const std::string& title)
{
    auto panel = tabPage.Get();
    auto templates = PrefabManager::Instance();
    if (!panel || !templates)
        return;
    const auto tmpl = engine::Resources::LoadTemplate(templates->GetContentPath(contentID));
    // A missing template is logged and only this tab is left out; Start still goes on to the next
    // one.
    if (!tmpl) {
        ZRLog::PrintfError("SettingsSearchView: no template for " + std::string(contentID));
        return;
    }
    auto object = engine::SceneObject::Instantiate(*tmpl, panel->ObjectPtr());
    auto page = object->GetComponent<ZRContent>();
    // The page gets its window before AddPage, so it already has it if adding the page opens it.
    if (page)
        page->window = window;
    panel->AddPage(std::string(contentID), title, object);
    if (auto w = window.Get())
        ZRWindow::UpdateWindowDepth(*object, *w);
}

void SettingsSearchView::OnDisable()
{
    // Counterpart of the call in the mediator's OnCreate; a change to one needs the other checked.
    if (auto w = window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
}

void SettingsSearchMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("settings.search"));
    auto page = Page();
    if (auto w = page ? page->window.Get() : nullptr)
        Utils::setHNavigationWindowPaper(w.get());
}
