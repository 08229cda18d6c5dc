/*
 * Builds a window content with two tabbed pages and switches between them. The mediator sets the
 * title, calls initData to add the troop and trap pages to the panel, and then changes the window
 * paper. Tab presses arrive at Tab_ToggleSelected through a route whose token is kept until
 * OnDestroy. OnDisable puts the window paper back.
 */
#include "game/troops/CityTroopInfoNavigation.h"
#include "ui/frame/WindowPage.h"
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


}

void CityTroopInfoNavigation::initData()
{
    (void)registered;
    auto panel = tabPage.Get();
    // troopInfo doubles as the mark that the pages were made, so a repeated call adds no second
    // pair.
    if (!panel || troopInfo.Get())
        return;
    auto templates = PrefabManager::Instance();
    if (!templates)
        return;
    // Each page is made and taken by the panel at once, so a missing one leaves no orphan.
    auto troopObject = AddWindowPage(panel, templates->GetContentPath(troopInfoPrefab), window, "1", ZR::Translate("common.mytroop"),
        "CityTroopInfoNavigation", [](engine::SceneObject& o) {
            // The page gets its tab number in this callback, which is handed to AddWindowPage
            // along with the rest of the setup.
            if (auto page = o.GetComponent<CityTroopInfoView>())
                page->tab = 1;
        });
    auto troops = troopObject ? troopObject->GetComponent<CityTroopInfoView>() : nullptr;
    if (!troops)
        return;
    troopInfo = troops;
    auto trapObject = AddWindowPage(panel, templates->GetContentPath(trapInfoPrefab), window, "2", ZR::Translate("common.mytrap"),
        "CityTroopInfoNavigation", [](engine::SceneObject& o) {
            if (auto page = o.GetComponent<CityTrapInfoView>())
                page->tab = 2;
        });
    auto traps = trapObject ? trapObject->GetComponent<CityTrapInfoView>() : nullptr;
    if (!traps)
        return;
    // Both pages now exist under one panel; hiding this one leaves the troop page in view,
    // matching button 0 coloured below.
    trapObject->SetActive(false);
    trapInfo = traps;
    if (auto bar = panel->tab.Get()) {
        bar->setColorButtonColor(0);
        panel->DrawLayout();
        // The token is needed later to remove this route again.
        m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<CityTroopInfoNavigation>(shared_from_this()));
    }
    // No index equals -1, so the first selection opens its page even when it is tab 0.
    currentIndex = -1;
}

void CityTroopInfoNavigation::Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId&)
{
    if (index == currentIndex)
        return;
    auto panel = tabPage.Get();
    if (!panel)
        return;
    // Stored after the panel test, so a press that found no panel does not block the next press on
    // the same tab.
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
    // The route goes before the pages do, so that a toggle cannot reach a content that is being
    // taken down.
    if (auto panel = tabPage.Get())
        panel->DropRoute(m_toggleToken);
    m_toggleToken = 0;
    // Either page may be null, when it was not made or is already gone. The casts give the two
    // page types a common pointer type for the loop.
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
