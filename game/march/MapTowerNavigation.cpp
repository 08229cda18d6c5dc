/*
 * Runs the two-tab fog tower dialog: it sends a request to the server, then puts one list page
 * behind both tabs. The mediator's OnCreate shows the indicator and sends the request; success and
 * failure both end in initData, which builds the page and routes tab toggles to
 * Tab_ToggleSelected. That handler writes the tab into the shared list before it opens the page,
 * because the list's mediator reads it when choosing towers. OnDestroy takes down the route, the
 * indicator and the list object.
 */
#include "game/march/MapTowerNavigation.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/AllianceButton.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetProxy.h"
#include "game/march/MapTowerList.h"
#include "game/player/PlayerProxy.h"
#include "net/records/BookmarkRecords.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowPage.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <any>
#include <map>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<MapTowerNavigation, MapTowerNavigationMediator>();

// Page ids with the keys of their titles. Tab_ToggleSelected compares the id with the text ALLIES,
// so both places must change together.
constexpr std::pair<std::string_view, std::string_view> PAGES[] { { "MINE", "common.mine" }, { "ALLIES", "common.allies" } };

void HideIndicator() { NetIndicatorManager::Instance().HideIndicator(std::string(MapTowerNavigation::INDICATOR)); }

}

void MapTowerNavigation::initData(int32_t mainType)
{
    (void)registered;
    auto panel = tabPage.Get();
    if (!panel || towerList.Get())
        return;
    auto object = AddWindowPage(panel, FrameTemplates::ContentPath(ContentID::MAP_TOWER_LIST), window, std::string(PAGES[0].first), ZR::Translate(PAGES[0].second),
        "MapTowerNavigation", [mainType](engine::SceneObject& o) {
            // The list's choice of towers and its empty notice depend on type and tab, so both are
            // filled in by this callback and not after the call returns.
            if (auto list = o.GetComponent<MapTowerList>()) {
                list->mainType = mainType;
                list->tab = MapTowerType::MINE;
            }
        });
    auto list = object ? object->GetComponent<MapTowerList>() : nullptr;
    if (!list)
        return;
    towerList = list;
    // The second tab gets the same object: a switch changes the list's data, not the page.
    panel->AddPage(std::string(PAGES[1].first), ZR::Translate(PAGES[1].second), object);
    object->SetLocalPosition({ 0, 0, 0 });
    if (auto bar = panel->tab.Get())
        bar->setColorButtonColor(0);
    panel->DrawLayout();
    m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<MapTowerNavigation>(shared_from_this()));
    if (auto w = window.Get())
        ZRWindow::UpdateWindowDepth(*panel->Object(), *w);
    currentIndex = 0;
}

void MapTowerNavigation::Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id)
{
    auto panel = tabPage.Get();
    if (index == currentIndex || !panel || index < 0 || index >= panel->NumPages())
        return;
    // Any id other than ALLIES, a missing one included, counts as MINE.
    const auto tab = id.value_or("") == "ALLIES" ? MapTowerType::ALLIES : MapTowerType::MINE;
    const auto player = PlayerProxy::Instance();
    if (tab == MapTowerType::ALLIES && (!player || player->allianceID() <= 0)) {
        if (auto bar = panel->tab.Get()) {
            // currentIndex still holds the old tab here, so the toggle can be put back on it; the
            // list and its tab stay untouched.
            bar->setButtonToggleValue(index, false);
            bar->setButtonToggleValue(currentIndex, true);
        }
        Utils::PressAllianceButton(false);
        return;
    }
    currentIndex = index;
    if (auto list = towerList.Get())
        list->tab = tab;
    panel->OpenPageAt(index, {});
}

void MapTowerNavigation::OnDisable()
{
    if (auto w = window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
}

void MapTowerNavigation::OnDestroy()
{
    if (auto panel = tabPage.Get())
        panel->DropRoute(m_toggleToken);
    m_toggleToken = 0;
    // The dialog may go while the request is still running, so the indicator is hidden here as
    // well as in the reply.
    HideIndicator();
    if (auto list = towerList.Get(); list && list->Object())
        engine::SceneObject::Destroy(list->ObjectPtr());
    ZRContent::OnDestroy();
}

void MapTowerNavigationMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.fogtower"));
    auto view = m_view.Get();
    if (!view)
        return;
    if (auto w = view->window.Get())
        Utils::setHNavigationWindowPaper(w.get());
    int32_t mainType = 3;
    // any_cast matches the exact type: a mainType stored as int64_t, or data that is another kind
    // of map, leaves the default 3.
    if (const auto* args = std::any_cast<std::map<std::string, std::any>>(&data))
        if (const auto it = args->find("mainType"); it != args->end())
            if (const auto* type = std::any_cast<int32_t>(&it->second))
                mainType = *type;
    auto indicator = std::make_shared<NetIndicatorVO>();
    indicator->trigger = view->indicator;
    indicator->POS = INDICATOR_POS::CUSTOM;
    indicator->delay = 0;
    NetIndicatorManager::Instance().ShowIndicator(std::string(MapTowerNavigation::INDICATOR), indicator);
    const auto weak = m_view;
    // The reply can come after the dialog is gone. The indicator is therefore hidden first, in
    // either case, and the tabs are built only if the page still stands.
    const auto done = [weak, mainType] {
        HideIndicator();
        auto page = weak.Get();
        if (page && !page->IsDestroyed())
            page->initData(mainType);
    };
    // Without a net proxy no reply would come, so done runs at once and the tabs show what the fog
    // model already holds.
    if (auto net = NetProxy::Instance())
        net->FindGPSList(mainType, 0, 0, [done](const ZRServer::FindGPSListVO&) { done(); }, done);
    else
        done();
}
