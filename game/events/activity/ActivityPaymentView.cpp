#include "game/events/activity/ActivityPaymentView.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "game/events/activity/ActivityTabEventView.h"
#include "game/events/activity/ActivityTabLogView.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/ViewEvents.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<ActivityPaymentView, ActivityPaymentViewMediator>();

template <typename T>
std::shared_ptr<engine::SceneObject> PageObject(const engine::Weak<T>& page)
{
    auto p = page.Get();
    return p ? p->ObjectPtr() : nullptr;
}

}

void ActivityPaymentView::Awake()
{
    (void)registered;
    ZRContent::Awake();
    auto panel = tabPage.Get();
    if (!panel)
        return;
    if (auto bar = panel->tab.Get())
        bar->setColorButtonColor(0);
    const engine::Weak<ActivityPaymentView> self(std::static_pointer_cast<ActivityPaymentView>(shared_from_this()));
    m_tabToken = panel->TabPageOpenHandler.Add([self](int index) {
        if (auto me = self.Get())
            me->OnTabPageHandler(index);
    });
}

void ActivityPaymentView::OnDestroy()
{
    if (auto panel = tabPage.Get())
        panel->TabPageOpenHandler.Remove(m_tabToken);
    ZRContent::OnDestroy();
}

void ActivityPaymentView::OnDisable()
{
    if (auto w = window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
}

void ActivityPaymentView::InitTab()
{
    auto panel = tabPage.Get();
    if (!panel || !vo || !vo->info)
        return;
    const auto add = [&](std::string_view id, std::string_view key, const std::shared_ptr<engine::SceneObject>& page) {
        if (page && !panel->ContainsPage(std::string(id)))
            panel->AddPage(std::string(id), ZR::Translate(key), page);
    };
    add(TAB_EVENT, "common.details", PageObject(Activity_tab_event));
    add(TAB_LOG, "event.tab.log", PageObject(Activity_tab_log));
    const bool lord = vo->info->event_count > 0;
    const bool hasLord = panel->ContainsPage(std::string(TAB_LORD));
    if (lord && !hasLord)
        add(TAB_LORD, "dialogs.alliancestore.strongest.lord", PageObject(Activity_tab_lord));
    else if (!lord && hasLord)
        panel->RemovePage(std::string(TAB_LORD));
    panel->DrawLayout();
}

void ActivityPaymentView::SetData(const ZRView::PaymentDataPtr& data)
{
    currentIndex = 0;
    vo = data;
    InitTab();
    auto panel = tabPage.Get();
    if (!panel || panel->NumPages() == 0) {
        OpenEvent();
        return;
    }
    panel->OpenPageAt(0, {});
    if (auto details = Activity_tab_event.Get())
        details->ResetScrollPos();
    isResetScroll = true;
}

void ActivityPaymentView::OnTabPageHandler(int index)
{
    currentIndex = index;
    OpenPage();
}

void ActivityPaymentView::OpenPage()
{
    if (currentIndex == 1)
        OpenLog();
    else if (currentIndex == 0)
        OpenEvent();
    else
        OpenLord();
}

void ActivityPaymentView::OpenEvent()
{
    ViewEvents::SetActive(Activity_tab_event, true);
    if (auto details = Activity_tab_event.Get())
        details->Show(vo);
    ViewEvents::SetActive(Activity_tab_log, false);
    ViewEvents::SetActive(Activity_tab_lord, false);
}

void ActivityPaymentView::OpenLogPage(ActivityTabLogView* page)
{
    ViewEvents::SetActive(Activity_tab_event, false);
    ViewEvents::SetActive(Activity_tab_log, page == Activity_tab_log.Get().get());
    ViewEvents::SetActive(Activity_tab_lord, page == static_cast<ActivityTabLogView*>(Activity_tab_lord.Get().get()));
    if (!page)
        return;
    page->Show(vo);
    if (isResetScroll) {
        page->ResetScrollPos();
        isResetScroll = false;
    }
}

void ActivityPaymentView::OpenLog() { OpenLogPage(Activity_tab_log.Get().get()); }
void ActivityPaymentView::OpenLord() { OpenLogPage(Activity_tab_lord.Get().get()); }

void ActivityPaymentView::CheckMore(const std::any& data)
{
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::ACTIVITY_PAYMENT_REWARD_CONTENT), data);
}

void ActivityPaymentView::CheckAlliance(const std::any& list)
{
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::ACTIVITY_PAYMENT_ALLIANCE_CONTENT), list);
}

const engine::MethodTable& ActivityPaymentView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ActivityPaymentView>(ZRContent::Methods(),
        { { "CheckMore", &ActivityPaymentView::CheckMore }, { "CheckAlliance", &ActivityPaymentView::CheckAlliance } });
    return t;
}

void ActivityPaymentView::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(tabPage);
    map.Remap(Activity_tab_event);
    map.Remap(Activity_tab_log);
    map.Remap(Activity_tab_lord);
}

namespace {

ZRView::PaymentDataPtr PageData(const std::any& data)
{
    if (const auto* page = std::any_cast<ZRView::PaymentDataPtr>(&data); page && *page && (*page)->info)
        return *page;
    ZRLog::PrintfError("ActivityPaymentViewMediator: the data is no event page");
    return nullptr;
}

}

void ActivityPaymentViewMediator::OnCreate(const std::any& data)
{
    auto view = m_view.lock();
    auto page = PageData(data);
    if (!view || !page)
        return;
    SetTitle(page->info->activity_title());
    view->SetData(page);
    if (auto w = view->window.Get())
        Utils::setHNavigationWindowPaper(w.get());
}

void ActivityPaymentViewMediator::OnBack(const std::any& data)
{
    auto view = m_view.lock();
    auto page = PageData(data);
    if (!view || !page)
        return;
    SetTitle(page->info->activity_title());
    view->OpenPage();
    if (auto w = view->window.Get())
        Utils::setHNavigationWindowPaper(w.get());
}
