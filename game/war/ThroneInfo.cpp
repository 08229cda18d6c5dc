/*
 * Runs a window of three tabs and loads the data of the page shown. A tap reaches the view, which
 * switches pages and then raises a handler that the mediator installed; the mediator requests the
 * data and fills the page when the reply comes. Replies may arrive after the window has closed, so
 * the callbacks hold only weak references and check them again.
 */
#include "game/war/ThroneInfo.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/map/MapProxy.h"
#include "game/war/KingListContent.h"
#include "game/war/ThroneBattleProxy.h"
#include "game/war/ThroneHelpContent.h"
#include "game/war/ThroneInfoContent.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"

namespace {

// Initialised at program start, which ties the view to its mediator before any window is opened.
const bool registered = ZR::MVC::RegisterAttribute::Register<ThroneInfo, ThroneInfoMediator>();

// In the order of the Tab values, as Awake reads the titles by tab index.
constexpr const char* TAB_TITLES[] { "dialogs.throneinfo.title", "dialogs.throne.tab.kinglist", "common.help" };

}

const engine::MethodTable& ThroneInfo::Methods() const
{
    using V = ThroneInfo;
    // The names under which the tabs' events find these methods; the base class's table is
    // included so its own names go on working.
    static const engine::MethodTable t = engine::MethodTable::Of<V>(ZRContent::Methods(),
        { { "OnClickThrone", &V::OnClickThrone }, { "OnClickKings", &V::OnClickKings }, { "OnClickHelp", &V::OnClickHelp } });
    return t;
}

void ThroneInfo::Awake()
{
    (void)registered;
    for (size_t i = 0; i < tabLabels.size(); ++i)
        ViewEvents::SetText(tabLabels[i], ZR::Translate(TAB_TITLES[i]));
}

// Null for NONE, and for a page that isn't set or no longer exists.
engine::SceneObject* ThroneInfo::PageOf(Tab tab) const
{
    switch (tab) {
    case THRONE: return info.Get() ? info.Get()->Object() : nullptr;
    case KINGS: return kings.Get() ? kings.Get()->Object() : nullptr;
    case HELP: return help.Get() ? help.Get()->Object() : nullptr;
    default: return nullptr;
    }
}

// Going from THRONE to KINGS gives two calls: THRONE with its toggle off, which is dropped, and
// KINGS with its toggle on, which is selected. Without a current toggle the tab is taken as
// chosen.
void ThroneInfo::OnTabChanged(Tab tab)
{
    // A radio group also reports the tab it switched off.
    const auto* toggle = engine::UIToggle::Current();
    if (toggle && !toggle->Value())
        return;
    SelectTab(tab);
}

void ThroneInfo::SelectTab(Tab tab)
{
    // Keeps NONE and other stray values away from the arrays below, which are indexed by tab.
    if (tab < THRONE || tab > HELP)
        return;
    m_current = tab;
    // After a tap the toggle is already on; this is for a selection made by code, such as the
    // first one in OnCreate.
    if (auto toggle = tabs[static_cast<size_t>(tab)].Get(); toggle && !toggle->Value())
        toggle->Set(true, false);
    for (Tab page : { THRONE, KINGS, HELP })
        ViewEvents::SetActive(PageOf(page), page == tab);
    // The order must match the Tab values 0, 1, 2. The event comes after the page is switched, so
    // its handler works on the visible page, and it's empty when no mediator is attached.
    const std::function<void()>* events[] { &OnClickThroneHandler, &OnClickKingsHandler, &OnClickThroneHelpHandler };
    if (const auto& event = *events[tab])
        event();
}

// Loads the visible page again when the map data changes, calling the mediator's own methods so
// that no tab is switched. The help text doesn't depend on the map and is left alone.
ZR::MVC::NotificationInterests ThroneInfoMediator::ListNotificationInterests()
{
    return { { MapProxy::UPDATE_MAP_DATA, [this](const ZR::MVC::NotificationPtr&) {
                  auto view = m_view.Get();
                  if (!view)
                      return;
                  if (view->CurrentTab() == ThroneInfo::THRONE)
                      OnClickThrone();
                  else if (view->CurrentTab() == ThroneInfo::KINGS)
                      OnClickKings();
              } } };
}

void ThroneInfoMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = m_view.Get()) {
        view->OnClickThroneHandler = [this] { OnClickThrone(); };
        view->OnClickKingsHandler = [this] { OnClickKings(); };
        view->OnClickThroneHelpHandler = [this] { OnClickHelp(); };
    }
}

// The handlers capture this mediator, so they are cleared before it goes; a later tap then finds
// them empty.
void ThroneInfoMediator::OnRemove()
{
    if (auto view = m_view.Get()) {
        view->OnClickThroneHandler = nullptr;
        view->OnClickKingsHandler = nullptr;
        view->OnClickThroneHelpHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void ThroneInfoMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("dialogs.throneinfo.title"));
    // Selecting the tab also sends the first request, through the handler set in OnRegister, which
    // therefore has to run before this.
    if (auto view = m_view.Get())
        view->SelectTab(ThroneInfo::THRONE);
}

void ThroneInfoMediator::OnClickThrone()
{
    auto throne = ThroneBattleProxy::Instance();
    if (!throne)
        return;
    const auto weak = m_view;
    // The kingdom id is read when the reply arrives, so the page shows the record of the kingdom
    // viewed at that moment.
    throne->GetThroneInfo([weak] {
        auto view = weak.Get();
        auto page = view && !view->IsDestroyed() ? view->info.Get() : nullptr;
        auto proxy = ThroneBattleProxy::Instance();
        if (page && proxy)
            page->SetData(proxy->GetThroneInfoByKid(ZRGameVO::CurrentKid));
    });
}

void ThroneInfoMediator::OnClickKings()
{
    auto throne = ThroneBattleProxy::Instance();
    auto view = m_view.Get();
    auto page = view ? view->kings.Get() : nullptr;
    if (!throne || !page)
        return;
    // Stays null once the page is initialised: the first load shows an indicator at the list,
    // later refreshes run without one.
    std::shared_ptr<NetIndicatorVO> busy;
    if (!page->isInit) {
        busy = std::make_shared<NetIndicatorVO>();
        if (auto list = page->listView.Get())
            busy->trigger = list->ObjectPtr();
        busy->POS = INDICATOR_POS::LIST;
        busy->Mask = false;
    }
    const engine::Weak<KingListContent> weak = page;
    throne->GetKingList(
        [weak] {
            auto shown = weak.Get();
            auto proxy = ThroneBattleProxy::Instance();
            if (shown && !shown->IsDestroyed() && proxy)
                shown->SetData(proxy->GetThroneInfoByKid(ZRGameVO::CurrentKid));
        },
        std::move(busy));
}

// Needs no request, as the text comes from the translations.
void ThroneInfoMediator::OnClickHelp()
{
    auto view = m_view.Get();
    if (auto page = view ? view->help.Get() : nullptr)
        page->SetContent(ZR::Translate("thronecontest.help.content"));
}
