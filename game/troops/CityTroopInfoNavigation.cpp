#include "game/troops/CityTroopInfoNavigation.h"
#include "content/resources/PrefabManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "game/troops/CityTrapInfoView.h"
#include "game/troops/CityTroopInfoView.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<CityTroopInfoNavigation, CityTroopInfoNavigationMediator>();

// A page made from its content's template under the panel; null, logged, without one.
template <typename Page>
std::shared_ptr<Page> MakePage(const std::shared_ptr<engine::SceneObject>& panel, std::string_view contentId)
{
    auto templates = PrefabManager::Instance();
    const auto tmpl = templates ? engine::Resources::LoadTemplate(templates->GetContentPath(contentId)) : nullptr;
    if (!tmpl) {
        ZRLog::PrintfError("CityTroopInfoNavigation: no template for " + std::string(contentId));
        return nullptr;
    }
    auto page = engine::SceneObject::Instantiate(*tmpl, panel)->GetComponent<Page>();
    if (!page)
        ZRLog::PrintfError("CityTroopInfoNavigation: the template of " + std::string(contentId) + " holds no page");
    return page;
}

}

void CityTroopInfoNavigation::initData()
{
    (void)registered;
    auto panel = tabPage.Get();
    if (!panel || troopInfo.Get())
        return;
    auto troops = MakePage<CityTroopInfoView>(panel->ObjectPtr(), troopInfoPrefab);
    auto traps = MakePage<CityTrapInfoView>(panel->ObjectPtr(), trapInfoPrefab);
    if (!troops || !traps)
        return;
    for (const std::shared_ptr<ZRContent>& page : { std::static_pointer_cast<ZRContent>(troops), std::static_pointer_cast<ZRContent>(traps) }) {
        page->window = window;
        if (auto w = window.Get())
            ZRWindow::UpdateWindowDepth(*page->Object(), *w);
    }
    troops->tab = 1;
    panel->AddPage("1", ZR::Translate("common.mytroop"), troops->ObjectPtr());
    troops->Object()->ResetTransform();
    troopInfo = troops;
    traps->tab = 2;
    panel->AddPage("2", ZR::Translate("common.mytrap"), traps->ObjectPtr());
    traps->Object()->ResetTransform();
    traps->Object()->SetActive(false);
    trapInfo = traps;
    if (auto bar = panel->tab.Get()) {
        bar->setColorButtonColor(0);
        panel->DrawLayout();
        m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<CityTroopInfoNavigation>(shared_from_this()));
    }
    currentIndex = -1;
}

void CityTroopInfoNavigation::Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId&)
{
    if (index == currentIndex)
        return;
    auto panel = tabPage.Get();
    if (!panel)
        return;
    currentIndex = index;
    // The page is opened without data: handed itself, it would hold itself for good.
    panel->OpenPageAt(index, {});
}

void CityTroopInfoNavigation::OnDisable()
{
    if (auto w = window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
}

void CityTroopInfoNavigation::OnDestroy()
{
    if (auto panel = tabPage.Get())
        panel->DropRoute(m_toggleToken);
    m_toggleToken = 0;
    for (auto* page : { static_cast<ZRContent*>(troopInfo.Get().get()), static_cast<ZRContent*>(trapInfo.Get().get()) })
        if (page && page->Object())
            engine::SceneObject::Destroy(page->ObjectPtr());
    ZRContent::OnDestroy();
}

void CityTroopInfoNavigationMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.troopinfo"));
    auto view = m_view.lock();
    if (!view || view->IsDestroyed())
        return;
    view->initData();
    if (auto w = view->window.Get())
        Utils::setHNavigationWindowPaper(w.get());
}
