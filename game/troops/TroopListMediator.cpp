/*
 * Connects the training screen to the game's notifications, its model and the network. OnCreate
 * turns the opening building type into a troop family and fills the view, and later notifications
 * refill it or hand it its own count again. The view's events arrive through handlers added in
 * OnRegister and removed in OnRemove. An order goes straight to SendTrain when the view's stock
 * flags all hold; otherwise it leads to the resource notification or to the quick shop, whose
 * callback sends the order after payment.
 */
#include "game/troops/TroopListMediator.h"
#include "game/items/QuickShopPayment.h"
#include "core/logging/ZRLog.h"
#include "core/map/TypeMaps.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "game/items/QuickShopVO.h"
#include "game/items/ResQuickGetNotication.h"
#include "game/player/PlayerProxy.h"
#include "game/troops/TroopList.h"
#include "game/troops/TroopListItem.h"
#include "game/troops/TroopProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/QuickWindow.h"
#include "ui/toast/ToasterProxy.h"
#include <map>
#include <string>
#include <utility>

namespace {

// Gives null for a widget that has gone, so callers can pass the result on without testing the
// weak reference first.
template <typename T>
std::shared_ptr<engine::SceneObject> ObjectOf(const engine::Weak<T>& widget)
{
    auto w = widget.Get();
    return w ? w->ObjectPtr() : nullptr;
}

// During the tutorial the screen gives way as soon as the troops are ordered.
void CloseDuringTutorial()
{
    if (PlayerProxy::FTEComplete())
        return;
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::TRAIN_TROOPS));
}

// An absent key reads as 0, the same value OnCreate uses when the whole map is missing.
int32_t IntOf(const std::map<std::string, int32_t>& data, const char* key)
{
    const auto it = data.find(key);
    return it == data.end() ? 0 : it->second;
}

}

TroopListMediator::TroopListMediator(const std::shared_ptr<TroopList>& view) : ZRContentMediator(NAME, view) { }

std::shared_ptr<TroopList> TroopListMediator::View() const { return std::dynamic_pointer_cast<TroopList>(Page()); }

ZR::MVC::NotificationInterests TroopListMediator::ListNotificationInterests()
{
    // These three events reload the records with isInit false, which tells the view that this is a
    // refresh and not the opening fill.
    auto refresh = [this](const ZR::MVC::NotificationPtr&) { UpdateTroopList(false); };
    return { { DefaultNotication::WORKER_START, refresh }, { WorkerNotication::WORKER_FINISH, refresh }, { DefaultNotication::UPDATE_TROOPS, refresh },
        { DefaultNotication::RESOURCE_CHANGE,
            [this](const ZR::MVC::NotificationPtr&) {
                // The view is handed the count it already holds, so the player's choice is kept. A
                // page that is not active in the hierarchy is skipped here, unlike in the item
                // handler below.
                auto view = View();
                if (view && view->Object() && view->Object()->ActiveInHierarchy())
                    view->SetTroopTrainNum(view->currentCount);
            } },
        { ItemNotication::PLAYER_ITEM_CHANGE, [this](const ZR::MVC::NotificationPtr&) {
             if (auto view = View())
                 view->SetTroopTrainNum(view->currentCount);
         } } };
}

void TroopListMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // The ids are kept because OnRemove can take a handler off only by its id. The lambdas hold a
    // bare this, so they must not stay on the view longer than the mediator lives.
    m_infoId = view->OnInfoHandler.Add([this](const std::vector<ZRClient::TroopPtr>& troops, int32_t index) { OnInfoHandler(troops, index); });
    m_trainId = view->OnTrainHandler.Add([this](const ZRClient::TroopPtr& troop, int32_t count) { OnTrainHandler(troop, count); });
    m_trainNowId = view->OnTrainNowHandler.Add([this](const ZRClient::TroopPtr& troop, int32_t count) { OnTrainNowHandler(troop, count); });
}

void TroopListMediator::OnRemove()
{
    if (auto view = View()) {
        view->OnInfoHandler.Remove(m_infoId);
        view->OnTrainHandler.Remove(m_trainId);
        view->OnTrainNowHandler.Remove(m_trainNowId);
    }
    ZRContentMediator::OnRemove();
}

void TroopListMediator::OnCreate(const std::any& data)
{
    // The cast matches this exact map type; a map with other value types counts as no opening
    // data, is logged and gives 0 for both fields.
    const auto* opening = std::any_cast<std::map<std::string, int32_t>>(&data);
    if (!opening)
        ZRLog::PrintfWarning(std::string(NAME) + ": the opening data is no map of type_id and optype");
    typeid_ = opening ? IntOf(*opening, "type_id") : 0;
    optype = opening ? IntOf(*opening, "optype") : 0;
    // UpdateTroopList reads troopType and optype from the fields, so both have to be set before it
    // is called.
    troopType = Utils::BuildingType2TroopType(typeid_);
    SetTitle(ZR::Translate(ZRClient::BuildingVO::NameKey(typeid_)));
    UpdateTroopList(true);
}

void TroopListMediator::UpdateTroopList(bool isInit)
{
    // FindTroopListByType recomputes each totalCount on the way, so a refresh also picks up troops
    // that have left or come home.
    if (auto view = View())
        view->SetData(troopType, TroopProxy::FindTroopListByType(static_cast<TroopTypeConstants>(troopType)), optype, isInit);
}

void TroopListMediator::OnInfoHandler(const std::vector<ZRClient::TroopPtr>& troops, int32_t index)
{
    auto view = View();
    auto window = view ? view->window.Get() : nullptr;
    // The inner values are stored as a vector of TroopPtr and an int32_t; whoever reads the map
    // has to cast to just those types.
    if (window)
        window->ShowContent(std::string(ContentID::TROOP_INFO), std::any(std::map<std::string, std::any> { { "troops", troops }, { "index", index } }));
}

bool TroopListMediator::SendTrain(const ZRClient::TroopPtr& troop, int32_t count, std::shared_ptr<OrderedMap<std::string, int64_t>> resources,
    const std::shared_ptr<engine::SceneObject>& busyOn)
{
    // The request is addressed to a job id, so the family's training job is looked up first. True
    // means that such a job was found; it says nothing about the server's answer. The caller must
    // pass a troop that is not null, since it is dereferenced here.
    auto city = CityProxy::Instance();
    auto job = city ? city->GetTrainWorker(static_cast<int32_t>(troop->TroopType())) : nullptr;
    if (!job) {
        ZRLog::PrintfError(std::string(NAME) + ": the city holds no training job of type "
            + std::to_string(Utils::TroopType2WorkerType(static_cast<int32_t>(troop->TroopType()))));
        return false;
    }
    if (auto net = NetProxy::Instance())
        net->OnTrain(job->id, count, *troop, std::move(resources), NetIndicatorVO::On(busyOn));
    return true;
}

void TroopListMediator::OnTrainHandler(const ZRClient::TroopPtr& troop, int32_t count)
{
    auto view = View();
    if (!view || !troop)
        return;
    // The flags are the view's own, so they speak for the count it last worked out. With all five
    // set the order carries no resource map, as nothing has to be bought.
    if (view->isFoodEnough && view->isWoodEnough && view->isStoneEnough && view->isOreEnough && view->isItemEnough) {
        if (SendTrain(troop, count, nullptr, ObjectOf(view->btnTrain)))
            CloseDuringTutorial();
        return;
    }
    // One shortage is reported at a time, in the order wood, food, stone, ore. If wood and ore are
    // both short, the notification names wood, and ore comes up on a later attempt.
    ItemTypeConstants shortOf = ItemTypeConstants::NONE;
    if (!view->isWoodEnough)
        shortOf = ItemTypeConstants::WOOD;
    else if (!view->isFoodEnough)
        shortOf = ItemTypeConstants::FOOD;
    else if (!view->isStoneEnough)
        shortOf = ItemTypeConstants::STONE;
    else if (!view->isOreEnough)
        shortOf = ItemTypeConstants::ORE;
    // NONE at this point means that only the training item is short, because the case with nothing
    // missing has already returned.
    if (shortOf != ItemTypeConstants::NONE) {
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(ZR::Translate("toaster.notenough.resource"), std::string(TOAST_ICON), 0);
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ResQuickGetNotication>(shortOf));
        return;
    }
    auto quick = QuickWindow::instance.Get();
    if (!quick) {
        ZRLog::PrintfWarning(std::string(NAME) + ": no quick window for the quick shop");
        return;
    }
    // The callback runs later, from the shop, so it copies the troop and count and holds no this;
    // SendTrain is static for the same use. Gold is tested here because the price is known only
    // when the shop calls back.
    auto pay = [troop, count](const ZRView::QuickShopVO& shop, int32_t gold) {
        auto player = PlayerProxy::Instance();
        if (!player || !player->HasEnoughGold(gold, true))
            return;
        auto resources = QuickShopPayment(shop, gold, ItemProxy::ID_TRAINING_STONE);
        if (SendTrain(troop, count, resources, nullptr))
            CloseDuringTutorial();
    };
    // Naming TopWindow in the call selects that class's Show and bypasses any override in
    // QuickWindow. The needs are copied from the view now, while the payment callback travels
    // along as an argument.
    quick->TopWindow::Show(std::string(ContentID::QUICK_SHOP),
        std::any(std::make_shared<ZRView::QuickShopVO>(nullptr, view->needFood, view->needWood, view->needStone, view->needOre, pay,
            ItemProxy::ID_TRAINING_STONE, view->needItem, 0, 0)));
}

void TroopListMediator::OnTrainNowHandler(const ZRClient::TroopPtr& troop, int32_t count)
{
    auto view = View();
    auto net = NetProxy::Instance();
    // The price sent is the one the view holds, not one worked out again here. With no view, troop
    // or network proxy the tap does nothing.
    if (view && troop && net)
        net->OnInstantTrain(count, *troop, view->instantTrainGold, NetIndicatorVO::On(ObjectOf(view->btnTrainNow)));
}
