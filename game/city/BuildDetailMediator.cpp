/*
 * Connects the building dialog to the game's data and network: it turns the building it was opened
 * with into a current and a next-level record, hands both to the view, and acts on the view's
 * three events. A normal build passes a resource check, a possible castle warning, then the worker
 * and item checks, and ends in an order or in the quick shop. An instant build passes only the
 * castle warning, and its reply refills the dialog from the building now standing in the slot.
 * Since alerts and replies arrive later, their callbacks hold the view weakly or copy what they
 * need.
 */
#include "game/city/BuildDetailMediator.h"
#include "game/items/QuickShopPayment.h"
#include "content/tables/BuildingConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/BuildDetail.h"
#include "game/city/BuildingProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/GotoSlotNotication.h"
#include "game/items/ItemProxy.h"
#include "game/items/QuickShopVO.h"
#include "game/items/ResQuickGetNotication.h"
#include "game/player/PlayerProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/QuickWindow.h"
#include "ui/toast/ToasterProxy.h"

namespace {

constexpr int32_t WARNING_BUTTONS = ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT;

void Toast(const std::string& key)
{
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate(key), BuildDetailMediator::TOAST_ICON, 0);
}

void ShowQuickShop(const std::shared_ptr<ZRView::QuickShopVO>& vo)
{
    auto quick = QuickWindow::instance.Get();
    if (!quick) {
        ZRLog::PrintfWarning(std::string(BuildDetailMediator::NAME) + ": no quick window for the quick shop");
        return;
    }
    // The qualified name calls TopWindow's own Show, past any version in QuickWindow. The any
    // holds exactly a shared_ptr to QuickShopVO, the type a receiver must cast to.
    quick->TopWindow::Show(std::string(ContentID::QUICK_SHOP), std::any(vo));
}

// Works from an id alone, so a callback can close the dialog without holding the mediator; an
// empty id does nothing.
void CloseWindowById(const std::string& id)
{
    if (auto frames = ZRFrameManager::Instance(); frames && !id.empty())
        frames->Hide(id);
}

// 13011: a construction at level 1, a level-up otherwise.
void SendBuild(const ZRClient::BuildingVO& obj, NetProxy::ResourcesPtr resources)
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // The level is the target: a plot at level 0 arrives here as 1 and is constructed, a building
    // at 4 arrives as 5 and is levelled up.
    if (obj.level == 1)
        net->OnBuildingConstruct(0, obj, std::move(resources));
    else
        net->OnBuildingLevelup(0, obj, std::move(resources));
}

}

BuildDetailMediator::BuildDetailMediator(const std::shared_ptr<BuildDetail>& view) : ZRContentMediator(NAME, view) { }

std::shared_ptr<BuildDetail> BuildDetailMediator::View() const { return std::dynamic_pointer_cast<BuildDetail>(Page()); }

// Empty when the page or its window is gone, which CloseWindowById accepts.
std::string BuildDetailMediator::WindowId() const
{
    auto page = Page();
    auto window = page ? page->window.Get() : nullptr;
    return window ? window->id : std::string();
}

void BuildDetailMediator::CloseWindow() const { CloseWindowById(WindowId()); }

ZR::MVC::NotificationInterests BuildDetailMediator::ListNotificationInterests()
{
    return { { DefaultNotication::RESOURCE_CHANGE, [this](const ZR::MVC::NotificationPtr& n) { ChangeResource(n); } } };
}

void BuildDetailMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // The ids are kept because the handlers capture this; OnRemove needs them to detach before the
    // mediator goes away.
    m_buildId = view->OnBuildHandler.Add([this](const ZRClient::BuildingPtr& obj) { OnBuildHandler(obj); });
    m_buildNowId = view->OnBuildNowHandler.Add([this](const ZRClient::BuildingPtr& vo) { OnBuildNowHandler(vo); });
    m_gotoId = view->OnGotoHandler.Add([this](int32_t type) { OnGotoHandler(type); });
}

void BuildDetailMediator::OnRemove()
{
    if (auto view = View()) {
        view->OnBuildHandler.Remove(m_buildId);
        view->OnBuildNowHandler.Remove(m_buildNowId);
        view->OnGotoHandler.Remove(m_gotoId);
    }
    ZRContentMediator::OnRemove();
}

void BuildDetailMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, and the
    // data must hold exactly a BuildingPtr. The second test catches an empty pointer of the right
    // type.
    const auto* vo = std::any_cast<ZRClient::BuildingPtr>(&data);
    if (!vo || !*vo) {
        ZRLog::PrintfWarning(std::string(NAME) + ": the dialog data is no building record");
        return;
    }
    InitView(*vo);
}

void BuildDetailMediator::InitView(const ZRClient::BuildingPtr& vo)
{
    buildVO = vo;
    setTitle();
    if (vo->level < vo->maxLevel()) {
        // A separate record, so the standing building is not altered by showing its next level.
        // Level 4 gives a record with the same id, slot and type at level 5.
        nextBuildVO = std::make_shared<ZRClient::BuildingVO>(vo->city);
        nextBuildVO->id = vo->id;
        nextBuildVO->SetTypeId(vo->type_id);
        nextBuildVO->slot = vo->slot;
        nextBuildVO->SetLevel(vo->level + 1);
    } else {
        // A null next record makes the view skip its fill steps; this is also how the dialog ends
        // after an instant build that reached the maximum.
        nextBuildVO = nullptr;
        CloseWindow();
        Toast("common.maxlevel");
    }
    if (auto view = View())
        view->SetData(buildVO, nextBuildVO);
}

// Depends on buildVO alone, so InitView can call it before the next record exists. A new building
// shows just its name, one at level 4 the upgrade title with level 5.
void BuildDetailMediator::setTitle()
{
    if (!buildVO)
        return;
    const std::string name = ZR::Translate("building." + buildVO->type_name() + ".name");
    if (buildVO->level < 1)
        SetTitle(name);
    else if (buildVO->level < buildVO->maxLevel())
        SetTitle(ZR::Translate("dialogs.building.upgrade.title", { { "build", name }, { "level", std::to_string(buildVO->level + 1) } }));
    else
        SetTitle(ZR::Translate("common.maxlevel"));
}

// Returns a translation key, or an empty string for no warning. It expects the target record, so
// the levels compared are those about to be reached.
std::string BuildDetailMediator::CastleWarning(const ZRClient::BuildingVO& obj)
{
    if (obj.type_id != static_cast<int32_t>(BuildingConstants::CASTLE))
        return {};
    if (obj.level == NEW_PLAYER_CASTLE_LEVEL)
        return "alert.warning.newplayer.upgrade.castle";
    // A record without a city counts as still protected, so the warning is shown.
    if (obj.level == PROTECTION_CASTLE_LEVEL && !(obj.city && obj.city->is_finish_new_user_protect()))
        return "alert.warning.protection.upgrade.castle";
    return {};
}

// Without a warning next runs at once, inside this call; otherwise it runs when the alert is
// confirmed, and cancelling drops it. Callers must therefore let next own what it uses, as obj is
// not kept.
void BuildDetailMediator::AfterCastleWarning(const ZRClient::BuildingVO& obj, std::function<void()> next)
{
    const std::string warning = CastleWarning(obj);
    if (warning.empty()) {
        next();
        return;
    }
    ZRAlert::Show(ZR::Translate(warning), ZR::Translate("common.warning"), ZRClient::ALERT_LEVEL::WARNING, WARNING_BUTTONS,
        ZR::Translate("common.confirm"), std::move(next), [] { }, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

void BuildDetailMediator::OnBuildHandler(const ZRClient::BuildingPtr& obj)
{
    if (!obj)
        return;
    const ItemTypeConstants kind = BuildingProxy::IsEnoughResource(*obj);
    if (kind != ItemTypeConstants::NONE) {
        Toast("toaster.notenough.resource");
        // The notification carries the kind of resource that is short. The order is not resumed
        // afterwards; build has to be pressed again.
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ResQuickGetNotication>(kind));
        return;
    }
    const engine::Weak<BuildDetail> view(View());
    AfterCastleWarning(*obj, [this, view, obj, kind] {
        // The alert may answer after the dialog has gone.
        if (view.Get())
            doClickBuildingUpgrade(obj, kind);
    });
}

void BuildDetailMediator::doClickBuildingUpgrade(const ZRClient::BuildingPtr& obj, ItemTypeConstants itemType)
{
    // Runs before the worker check and fills itemId, itemCount and their second pair, which the
    // quick shop below reads.
    const bool itemsOk = IsItemEnough(obj);
    auto city = CityProxy::Instance();
    // A busy worker comes before missing items: the shop opens for that worker only, and no order
    // is sent.
    if (auto busy = city ? city->GetBusyBuildWorker() : nullptr) {
        auto vo = std::make_shared<ZRView::QuickShopVO>();
        vo->busyWorker = busy;
        ShowQuickShop(vo);
        return;
    }
    if (itemType == ItemTypeConstants::NONE && itemsOk) {
        // Null resources mark an order with nothing bought for it.
        SendBuild(*obj, nullptr);
        CloseWindow();
        return;
    }
    // Copied to locals because the shop may pay after the dialog has gone or been refilled; the
    // lambda captures no this for the same reason.
    const std::string windowId = WindowId();
    const int32_t firstItem = itemId;
    const int32_t secondItem = itemId2;
    auto pay = [obj, windowId, firstItem, secondItem](const ZRView::QuickShopVO& shop, int32_t gold) {
        // The payment covers the first item only, so the second item's id and missing count are
        // added by hand.
        auto resources = QuickShopPayment(shop, gold, firstItem);
        resources->Set("item_id2", secondItem);
        resources->Set("item_count2", shop.DiffItemCount2());
        SendBuild(*obj, resources);
        CloseWindowById(windowId);
    };
    ShowQuickShop(std::make_shared<ZRView::QuickShopVO>(nullptr, obj->costFood(), obj->costWood(), obj->costStone(), obj->costOre(), pay, itemId,
        itemCount, itemId2, itemCount2));
}

bool BuildDetailMediator::IsItemEnough(const ZRClient::BuildingPtr& obj)
{
    // Cleared first, so a building without items does not inherit those of an earlier check.
    itemId = itemCount = itemId2 = itemCount2 = 0;
    bool enough = true;
    auto items = ItemProxy::Instance();
    const auto held = [&items](int32_t id) { return items ? items->getPlayerItemCount(id) : 0; };
    const auto costs = obj->cost();
    const auto needed = [&costs](CostConstants key) {
        const auto* n = costs.Find(key);
        return n ? static_cast<int32_t>(*n) : 0;
    };
    if (obj->needItemID() >= 1) {
        const int32_t need = needed(CostConstants::COST_ITEM);
        // A cost of zero, or none listed, cannot fail the check, but the item id is still recorded
        // for the shop.
        if (need > 0)
            enough = held(obj->needItemID()) >= need;
        itemId = obj->needItemID();
        itemCount = need;
    }
    if (obj->needItemID2() >= 1) {
        const int32_t need = needed(CostConstants::COST_ITEM_2);
        // Both items have to suffice: holding 2 of 3 of the first stays a failure even with 5 of 1
        // of the second.
        if (need > 0)
            enough = enough && held(obj->needItemID2()) >= need;
        itemId2 = obj->needItemID2();
        itemCount2 = need;
    }
    return enough;
}

void BuildDetailMediator::OnBuildNowHandler(const ZRClient::BuildingPtr& vo)
{
    auto view = View();
    if (!vo || !view)
        return;
    const engine::Weak<BuildDetail> weakView(view);
    // The view is tested again at each later moment, on confirming and on the reply, because it
    // can close while either is pending.
    AfterCastleWarning(*vo, [this, weakView, vo] {
        auto v = weakView.Get();
        auto net = NetProxy::Instance();
        if (!v || !net)
            return;
        auto indicator = std::make_shared<NetIndicatorVO>();
        // Ties the request's indicator to the pressed button; without the button the trigger stays
        // unset.
        if (auto button = v->btnBuildNow.Get())
            indicator->trigger = button->ObjectPtr();
        net->OnBuildingInstantConstruct(*vo, v->instantBuildingGold(), [this, weakView, vo] {
            if (!weakView.Get())
                return;
            auto city = CityProxy::Instance();
            // Looked up by slot in the city's current data, so the dialog continues from the level
            // just reached rather than from the record that was sent.
            if (auto standing = city ? city->City.FindBuildingBySlot(vo->slot) : nullptr)
                InitView(standing);
        }, indicator);
    });
}

void BuildDetailMediator::OnGotoHandler(int32_t type_id)
{
    int32_t slot = -1;
    if (auto city = CityProxy::Instance()) {
        // Starts at -1 so that a level 0 building is found too. The strict comparison keeps the
        // first of equals: slots 3 and 7 both at level 5 give 3.
        int32_t highest = -1;
        for (const auto& b : city->City.buildings)
            if (b && b->type_id == type_id && b->level > highest) {
                highest = b->level;
                slot = b->slot;
            }
    }
    // Slot stays -1 when no building of the type stands; the notification is sent either way.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<GotoSlotNotication>(slot));
    CloseWindow();
}

void BuildDetailMediator::ChangeResource(const ZR::MVC::NotificationPtr&)
{
    auto view = View();
    if (!view || !PlayerProxy::FTEComplete() || !nextBuildVO || nextBuildVO->level >= nextBuildVO->maxLevel())
        return;
    // Passes the same two records again, so costs and requirements are re-evaluated against the
    // changed resources without building a new next-level record.
    view->SetData(buildVO, nextBuildVO);
}
