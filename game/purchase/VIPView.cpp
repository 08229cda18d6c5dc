/*
 * Fills the VIP dialog from the player record and the VIP tables, and turns a horizontal drag into
 * a page change. When the content is created, the mediator runs clearData and then initData; later
 * notifications refresh just the level, the active state or the countdown, and only while the view
 * is active in the hierarchy. initData sets vipCount first, because the dots, the level pairs and
 * the list length all depend on it. A drag begins in VIPItemDragStarted, is followed frame by
 * frame in Update and ends in resetTouch.
 */
#include "game/purchase/VIPView.h"
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/ResearchTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/Worker.h"
#include "game/equip/EquipHelpPanel.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/purchase/VIPItem.h"
#include "game/purchase/VIPProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace {

// Initialising this constant performs the registration; its value is not used for anything
// afterwards.
const bool registered = ZR::MVC::RegisterAttribute::Register<VIPView, VIPViewMediator>();

constexpr std::string_view DOT_OFF = "common_lightoff";
constexpr std::string_view DOT_ON = "common_lighton";

void Shown(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

template <typename W>
void Shown(const engine::Weak<W>& widget, bool on)
{
    if (auto w = widget.Get(); w && w->Object())
        w->Object()->SetActive(on);
}

// Counts every entry, null ones included. A missing manager or a table that throws counts as 0,
// which initData turns into a vipCount of -1.
int32_t VipRowCount()
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return 0;
    try {
        return static_cast<int32_t>(gds->vipServiceGDS().size());
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("VIPView: the VIP table: ") + e.what());
    }
    return 0;
}

// Gives the first row of the level, or null when the manager, the table or the level is missing,
// so callers have to test the result.
std::shared_ptr<VIPServiceGDS> VipRow(int32_t level)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        for (const auto& row : gds->vipServiceGDS())
            if (row && row->VIP_LV == level)
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("VIPView: the VIP table: ") + e.what());
    }
    return nullptr;
}

// The points of the login after d consecutive days; 0 outside every band.
int32_t NextLoginPoints(int32_t days)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return 0;
    // Widened before the addition, so the largest day count cannot overflow. The band includes its
    // start and excludes its end: after 4 days next is 5, which matches a row from 5 to 8, while a
    // next of 8 belongs to the following band.
    const int64_t next = static_cast<int64_t>(days) + 1;
    try {
        for (const auto& row : gds->vipLoginPointGDS())
            if (row && row->CWLOGIN <= next && next < row->CWLOGIN_END)
                return row->REWARD;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("VIPView: the login points table: ") + e.what());
    }
    return 0;
}

// Falls back to level 1 without a player proxy, which makes the first page the one to focus.
int32_t PlayerVip()
{
    auto player = PlayerProxy::Instance();
    return player ? player->VIP() : 1;
}

}

// The table is built on the first call, on top of the base view's entries. Update schedules
// "resetTouch" by the same string, so the two spellings have to stay equal.
const engine::MethodTable& VIPView::Methods() const
{
    (void)registered;
    static const engine::MethodTable t = engine::MethodTable::Of<VIPView>(BaseListView::Methods(),
        { { "onClickActiveVIP", &VIPView::onClickActiveVIP }, { "onClickHelp", &VIPView::onClickHelp }, { "onClickAddVIP", &VIPView::onClickAddVIP },
            { "setPageUI", &VIPView::setPageUI }, { "resetTouch", &VIPView::resetTouch }, { "refreshActiveTime", &VIPView::refreshActiveTime },
            { "VIPItemDragStarted", &VIPView::VIPItemDragStarted } });
    return t;
}

void VIPView::Awake()
{
    BaseListView::Awake();
    // The list's own panel is only a fallback for an unassigned one; setItem derives the depths of
    // the pages from it.
    if (auto list = listView.Get(); list && !listPanel.Get())
        listPanel = list->panel;
    // This label holds two lines, the number and "VIP", so the vertical spacing affects how they
    // stand together.
    if (LanguageManager::isGameLangRTL())
        if (auto label = vipLevel.Get())
            label->SetSpacingY(0);
    isFocusItem = true;
    ViewEvents::SetText(activeVIPText, ZR::Translate("common.activevip"));
    ViewEvents::SetText(addPointsText, ZR::Translate("common.add_points"));
    ViewEvents::SetText(clickActiveText, ZR::Translate("common.click_to_active"));
    // The dot is a template: it is hidden, and its position becomes the centre around which
    // initPagePoints lays out the copies.
    if (auto dot = pagePointTemp.Get(); dot && dot->Object()) {
        dot->Object()->SetActive(false);
        pagePointCenterX = dot->Object()->LocalPosition().x;
        pagePointY = dot->Object()->LocalPosition().y;
    }
    InitHelpContent();
}

void VIPView::InitHelpContent()
{
    if (auto* o = Object())
        EquipHelpPanel::Make(*o, helpContent, helpButton, "common.vip", "content.vip_help");
}

void VIPView::onClickHelp() { EquipHelpPanel::Open(helpContent, helpButton); }

void VIPView::initData()
{
    initUI();
    Shown(helpButton, true);
    // A page compares a level with the next one, so there is one page fewer than there are rows:
    // 10 rows give 9 pages, from 1 and 2 up to 9 and 10.
    vipCount = VipRowCount() - 1;
    auto player = PlayerProxy::Instance();
    const auto vo = player ? player->playerVO : nullptr;
    if (vo) {
        // The icon may arrive after the dialog is gone, so the callback holds the view weakly and
        // tests it before use.
        const engine::Weak<VIPView> self(std::static_pointer_cast<VIPView>(shared_from_this()));
        PlayerProxy::loadIconTexture(vo->avatar, this, [self](std::shared_ptr<engine::Texture> texture) {
            if (auto view = self.Get())
                if (auto icon = view->playerIcon.Get())
                    icon->SetMainTexture(std::move(texture));
        });
        const int32_t days = vo->vip_continu_day;
        const std::map<std::string, std::string> args { { "point", ExtraMethods::FormatWithComma(NextLoginPoints(days)) },
            { "day", std::to_string(days) } };
        ViewEvents::SetText(loginTomorrow, ZR::Translate("common.next_day_vip_points", args));
        ViewEvents::SetText(loginDays, ZR::Translate("common.continue.login", args));
    }
    initPagePoints();
    updateVIPConfig();
    updateVIPWorker();
    // The pairs are built only when none exist. clearData has to run first if they are to follow a
    // changed row count.
    if (!levels) {
        levels.emplace();
        for (int32_t i = 0; i < vipCount; ++i)
            levels->emplace_back(i + 1, i + 2);
    }
    if (auto list = listView.Get())
        list->ReloadData();
    // updateVIPConfig already set the focus, but before the list was reloaded, so it is set again
    // on the new rows.
    setVipLevelView();
}

void VIPView::initPagePoints()
{
    if (vipCount <= 0)
        return;
    auto parent = pagePointsParent.Get();
    auto dot = pagePointTemp.Get();
    if (!parent || !dot || !dot->Object())
        return;
    // Children left from an earlier call are reused by position and only the missing dots are
    // created. Each new dot is named after its index, because setPageUI looks it up by that name.
    for (int32_t i = 0; i < vipCount; ++i) {
        auto point = parent->GetChild(i);
        if (!point) {
            point = engine::SceneObject::Instantiate(*dot->Object(), parent);
            point->SetName(std::to_string(i));
        }
        point->SetActive(true);
        // Centres the row on the template's position. With a gap of 38, three dots stand at -38, 0
        // and 38 from the centre, and four at -57, -19, 19 and 57.
        const float x = pagePointCenterX - static_cast<float>(vipCount - 1) * 0.5f * PAGE_POINT_GAP + PAGE_POINT_GAP * static_cast<float>(i);
        point->SetLocalPosition({ x, pagePointY, 0 });
    }
    // Runs from the last child down, so an immediate removal does not shift the indexes still to
    // come. With 5 children and 3 pages it removes 4, then 3.
    for (int i = parent->ChildCount(); i-- > vipCount;)
        if (auto extra = parent->GetChild(i))
            engine::SceneObject::DestroyImmediate(extra);
}

void VIPView::updateVIPConfig()
{
    auto player = PlayerProxy::Instance();
    const int32_t level = PlayerVip();
    ViewEvents::SetText(vipLevel, std::to_string(level) + "\nVIP");
    ViewEvents::SetText(currLevelText, std::to_string(level));
    ViewEvents::SetText(nextLevelText, std::to_string(static_cast<int64_t>(level) + 1));
    const auto row = VipRow(level);
    const int32_t exp = player && player->playerVO ? player->playerVO->vip_exp : 0;
    const int32_t need = row ? row->VIPLVUP_COUNT_END : 0;
    // A missing row or a need of 0 gives an empty bar instead of a division by zero; 250 of 1000
    // points gives 0.25.
    if (auto bar = percent.Get())
        bar->SetValue(row && need != 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0.f);
    ViewEvents::SetText(percentText, row ? ExtraMethods::FormatWithComma(exp) + "/" + ExtraMethods::FormatWithComma(need) : "0/0");
    // A status update therefore also brings the list back to the page of the player's level.
    setVipLevelView();
}

void VIPView::updateVIPWorker()
{
    const bool active = VIPProxy::isVipActive();
    Shown(activeAnimation, !active);
    // The label's parent is switched rather than the label, so the whole box around the remaining
    // time appears or goes with it.
    if (auto label = remainTime.Get(); label && label->Object())
        if (auto* box = label->Object()->Parent())
            box->SetActive(active);
}

void VIPView::refreshActiveTime()
{
    // While updateVIPWorker keeps the box hidden there is nothing to format. If no worker is
    // found, the last text stays.
    auto label = remainTime.Get();
    if (!label || !label->Object() || !label->Object()->ActiveInHierarchy())
        return;
    if (auto worker = VIPProxy::VipWorker())
        label->SetText(Formatter::FormatTime(worker->Lefttime(), false));
}

void VIPView::setVipLevelView()
{
    // The highest level has no page of its own: with 10 rows, level 10 gives index 9, which is cut
    // to 8, the page comparing 9 and 10. The zero duration contrasts with the timed move in
    // MovePage.
    if (auto list = listView.Get())
        list->Focus(std::min(PlayerVip() - 1, vipCount - 1), 0, true);
    setPageUI();
}

void VIPView::setPageUI()
{
    auto list = listView.Get();
    auto parent = pagePointsParent.Get();
    if (!list)
        return;
    const int32_t focused = list->FocusedItemIndex();
    // The dots are mirrored for right-to-left languages: with 9 pages, focused page 0 lights dot
    // 8.
    const int32_t page = LanguageManager::isGameLangRTL() ? vipCount - focused - 1 : focused;
    const auto light = [&parent](int32_t i, std::string_view sprite) {
        auto point = parent ? parent->Find(std::to_string(i)) : nullptr;
        if (auto s = point ? point->GetComponent<engine::UISprite>() : nullptr)
            s->SetSpriteName(std::string(sprite));
    };
    // The old dot goes off before the new one goes on, so a call with an unchanged page still ends
    // with that dot lit. A dot that is not found is skipped.
    if (currentIndex >= 0)
        light(currentIndex, DOT_OFF);
    light(page, DOT_ON);
    currentIndex = page;
}

int VIPView::GetTotalNum(ZRListView&)
{
    if (!levels)
        return 0;
    // Turns a vipCount of -1 into 0 and never reports more rows than there are pairs.
    return std::clamp(vipCount, 0, static_cast<int32_t>(levels->size()));
}

std::shared_ptr<IListItem> VIPView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = BaseListView::ItemForRowAtIndexPath(list, index);
    // The base class supplies the row; only a VIPItem is filled here, and a row of another type is
    // returned as it came.
    if (auto page = std::dynamic_pointer_cast<VIPItem>(row))
        setItem(*page, index);
    return row;
}

void VIPView::setItem(VIPItem& item, int index)
{
    if (levels && index >= 0 && static_cast<size_t>(index) < levels->size())
        item.initData((*levels)[static_cast<size_t>(index)].first, (*levels)[static_cast<size_t>(index)].second);
    // The page's panel lies one above the list's and the levels panel level with it: a list depth
    // of 5 gives 6 and 5.
    const int depth = listPanel.Get() ? listPanel.Get()->Depth() : 0;
    item.setItemPanelDepth(depth + 1);
    item.setLevelsPanelDepth(depth);
}

void VIPView::VIPItemDragStarted()
{
    // A zero vector means that no drag is running. Later reports of the same drag are ignored, so
    // distances are measured from its first point.
    if (touchfirst != engine::Vector2 {})
        return;
    touchfirst = engine::Input::MousePosition();
    touchDownTime = Settings::ServerTime();
}

void VIPView::MovePage(int32_t page)
{
    if (auto list = listView.Get())
        list->Focus(page, SWIPE_SECONDS, false);
    setPageUI();
}

void VIPView::Update()
{
    if (touchfirst == engine::Vector2 {})
        return;
    if (engine::Input::GetMouseButton(0)) {
        const auto at = engine::Input::MousePosition();
        const float dx = at.x - touchfirst.x;
        const float dy = at.y - touchfirst.y;
        // The drag must be longer than the minimum and more than twice as wide as it is high: 120
        // across and 50 down counts, 120 and 70 does not.
        if (std::fabs(dx) > SWIPE_MIN && std::fabs(dx) > 2 * std::fabs(dy)) {
            const bool rtl = LanguageManager::isGameLangRTL();
            auto list = listView.Get();
            const int32_t focused = list ? list->FocusedItemIndex() : 0;
            // Dragging right goes to the previous page, or to the next one in right-to-left
            // languages. The first and last pages stop the movement.
            if ((rtl ? dx < 0 : dx > 0) && focused > 0)
                MovePage(focused - 1);
            else if ((rtl ? dx > 0 : dx < 0) && focused < vipCount - 1)
                MovePage(focused + 1);
            // The check keeps later frames of the same drag from queueing another reset.
            if (!IsInvoking("resetTouch"))
                Invoke("resetTouch", SWIPE_RESET_DELAY);
        }
    }
    // Releasing the button ends the drag at once; otherwise it lapses after SWIPE_EXPIRY on the
    // server clock. The subtraction is done in 64 bits to avoid overflow.
    if (engine::Input::GetMouseButtonUp(0) || static_cast<int64_t>(Settings::ServerTime()) - touchDownTime >= SWIPE_EXPIRY)
        resetTouch();
}

void VIPView::resetTouch() { touchfirst = {}; }

void VIPView::onClickActiveVIP()
{
    // The qualified name calls TopWindow's own Show directly, without virtual dispatch.
    if (auto quick = QuickWindow::instance.Get())
        quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), std::any(ItemProxy::getActiveVIPItemData()));
}

void VIPView::onClickAddVIP()
{
    if (auto quick = QuickWindow::instance.Get())
        quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), std::any(ItemProxy::getAddVIPPointItemData()));
}

void VIPView::clearData()
{
    BaseListView::clearData();
    // Leaves the pairs unset, which is what makes the next initData build them again. CancelInvoke
    // without a name also drops a pending resetTouch.
    levels.reset();
    CancelInvoke();
}

// ---- the mediator ----

std::shared_ptr<VIPView> VIPViewMediator::ActiveView() const
{
    auto view = m_view.lock();
    return view && view->Object() && view->Object()->ActiveInHierarchy() ? view : nullptr;
}

ZR::MVC::NotificationInterests VIPViewMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    // The handlers capture a plain this, so they must not be called once the mediator is gone.
    interests.emplace_back(std::string(DefaultNotication::PLAYER_STATUS_CHANGE), [this](const ZR::MVC::NotificationPtr&) { UpdatePlayerStatus(); });
    interests.emplace_back(std::string(DefaultNotication::VIP_WORKER_UPDATE), [this](const ZR::MVC::NotificationPtr&) { UpdateVIPWorker(); });
    interests.emplace_back(std::string(DefaultNotication::WORKER_DOING), [this](const ZR::MVC::NotificationPtr&) { DoingWork(); });
    return interests;
}

void VIPViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.vip"));
    // Locks the view directly instead of using ActiveView, so it is filled even if it is not yet
    // active in the hierarchy.
    if (auto view = m_view.lock()) {
        view->clearData();
        view->initData();
    }
}

void VIPViewMediator::UpdatePlayerStatus()
{
    if (auto view = ActiveView())
        view->updateVIPConfig();
}

void VIPViewMediator::UpdateVIPWorker()
{
    if (auto view = ActiveView())
        view->updateVIPWorker();
}

void VIPViewMediator::DoingWork()
{
    if (auto view = ActiveView())
        view->refreshActiveTime();
}
