/*
 * Shows the alliance store or its catalogue as a list of sections and handles purchases from it.
 * The mediator's OnCreate fixes the side, clears the view and calls Load, whose reply reaches the
 * view through SetData; the list then asks the view for counts, heights and rows. A click travels
 * from a cell through its row and the view to the mediator, which adds the rules on rank and
 * price. After a purchase the same side is loaded again, so that balance and stock are current.
 */
#include "game/alliance/AllianceStoreList.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceStoreBanner.h"
#include "game/alliance/AllianceStoreListItem.h"
#include "game/alliance/AllianceStoreProxy.h"
#include "ui/list/ReusedRow.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/hud/ShowUINoticeNotication.h"
#include "game/items/BuyItemVO.h"
#include "game/player/PlayerProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/UIHelpContent.h"
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceStoreList, AllianceStoreListMediator>();

constexpr int32_t SHOP_LIST = 16080;
// The alliance ranks that buy from the catalogue directly; others get the request window instead.
constexpr int32_t R4 = 4, R5 = 5;

// Read when a reply arrives rather than when the request is sent, so the banner shows the balance
// after a purchase. Without a player it is 0.
int32_t Loyalty()
{
    auto player = PlayerProxy::Instance();
    return player ? player->Loyalty() : 0;
}

int32_t Funds()
{
    auto alliance = AllianceProxy::Instance();
    return alliance ? alliance->AllianceFunds() : 0;
}

void ShowQuick(std::string_view contentId, std::any data)
{
    // The qualified name calls the Show of TopWindow itself, even where QuickWindow hides or
    // overrides it.
    if (auto quick = QuickWindow::instance.Get())
        quick->TopWindow::Show(std::string(contentId), std::move(data));
}

}

// Makes the two click methods callable by name, on top of those of ZRContent. The table is static,
// so it is built once, on the first call.
const engine::MethodTable& AllianceStoreList::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceStoreList>(ZRContent::Methods(), {
        { "OnStoreHistory", &AllianceStoreList::OnStoreHistory },
        { "OnClickHelp", &AllianceStoreList::OnClickHelp },
    });
    return t;
}

void AllianceStoreList::Awake()
{
    (void)registered;
    if (auto label = lblHistory.Get())
        label->SetText(ZR::Translate("common.storehistory"));
    if (auto list = listView.Get()) {
        // The list's callbacks hold the view weakly and answer 0 rows, no row or height 0 once it
        // is gone.
        const std::weak_ptr<AllianceStoreList> self = std::static_pointer_cast<AllianceStoreList>(shared_from_this());
        list->numOfRows = [self](ZRListView& l) {
            auto me = self.lock();
            return me ? me->GetTotal(l) : 0;
        };
        list->itemForRowAtIndexPath = [self](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
            auto me = self.lock();
            return me ? me->GetItems(l, index) : nullptr;
        };
        list->heightForRowAtIndexPath = [self](ZRListView& l, int index) {
            auto me = self.lock();
            return me ? me->GetHeight(l, index) : 0.f;
        };
    }
    // The background follows the width of the translated text, so this comes after SetText: a
    // label 114 wide gives 200.
    if (auto bg = historyBg.Get())
        if (auto label = lblHistory.Get())
            bg->SetWidth(label->Width() + 86);
    if (auto* o = Object())
        UIHelpContent::CopyUnder(*o, helpContent, { 300, -190, 0 });
}

// Empties the list before new data arrives, so that the rows of an earlier load are not shown
// under the new title. The mediator sets type first, because the banner is given it here.
void AllianceStoreList::ResetData()
{
    if (auto b = banner.Get())
        b->SetData(type, 0);
    storeList.clear();
    if (auto list = listView.Get())
        list->ReloadData();
}

void AllianceStoreList::SetData(int32_t side, int64_t value, const std::vector<AllianceStorePtr>& sections)
{
    auto list = listView.Get();
    if (!list)
        return;
    list->ResetPosition();
    // Both type and storeList must be set before ReloadData, as GetHeight and GetItems read them
    // while the rows are built.
    type = side;
    storeList = sections;
    if (auto b = banner.Get())
        b->SetData(side, value);
    list->ReloadData();
}

// Filters the sections already held, without asking the server. The reload is needed because a
// section with fewer or more items can change its height.
void AllianceStoreList::UpdateItems()
{
    const int32_t castleLevel = AllianceStoreProxy::CastleLevel();
    for (const auto& section : storeList)
        if (section)
            AllianceStoreProxy::KeepUnlocked(*section, castleLevel);
    if (auto list = listView.Get())
        list->ReloadData();
}

float AllianceStoreList::GetHeight(ZRListView&, int index) const
{
    // An index out of range or a null section takes no space in the list.
    if (index < 0 || static_cast<size_t>(index) >= storeList.size() || !storeList[static_cast<size_t>(index)])
        return 0;
    return static_cast<float>(storeList[static_cast<size_t>(index)]->height());
}

std::shared_ptr<IListItem> AllianceStoreList::GetItems(ZRListView& list, int index)
{
    // The hook connects a row's clicks to OnClickItem, which adds the side, since the row passes
    // on the item alone.
    auto row = ReusedRow(list, itemTemplate, [this](AllianceStoreListItem& made) {
        const engine::Weak<AllianceStoreList> self(std::static_pointer_cast<AllianceStoreList>(shared_from_this()));
        made.OnClickItemHandler = [self](const AllianceStoreItemPtr& item) {
            if (auto me = self.Get())
                me->OnClickItem(item);
        };
    });
    if (!row)
        return nullptr;
    if (index >= 0 && static_cast<size_t>(index) < storeList.size())
        row->SetData(storeList[static_cast<size_t>(index)], type);
    return row;
}

void AllianceStoreList::OnClickItem(const AllianceStoreItemPtr& item)
{
    if (OnClickItemHandler)
        OnClickItemHandler(item, type);
}

void AllianceStoreList::OnStoreHistory()
{
    if (OnStoreHistoryHandler)
        OnStoreHistoryHandler();
}

void AllianceStoreList::OnClickHelp() { UIHelpContent::Open(helpContent, lblHelp); }

// A store notice loads the whole side again, while a building update only filters the held items
// anew, as it can change what the castle unlocks.
ZR::MVC::NotificationInterests AllianceStoreListMediator::ListNotificationInterests()
{
    return {
        { ShowUINoticeNotication::NAME, [this](const ZR::MVC::NotificationPtr&) { RefreshStore(); } },
        { CityProxy::UPDATE_BUILDING, [this](const ZR::MVC::NotificationPtr&) { UpdateItem(); } },
    };
}

void AllianceStoreListMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View()) {
        // Both handlers capture the mediator as a plain pointer, so OnRemove has to clear them
        // before it goes away.
        view->OnStoreHistoryHandler = [this] { ShowHistory(); };
        view->OnClickItemHandler = [this](const AllianceStoreItemPtr& item, int32_t side) { OnClickItem(item, side); };
    }
}

void AllianceStoreListMediator::OnRemove()
{
    if (auto view = View()) {
        view->OnStoreHistoryHandler = nullptr;
        view->OnClickItemHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void AllianceStoreListMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast gives null instead of throwing, so empty data or another type
    // opens side 0, the store. The type must match exactly: a caller has to pass an int32_t.
    const auto* side = std::any_cast<int32_t>(&data);
    type = side ? *side : 0;
    auto view = View();
    if (!view)
        return;
    // The view needs the side before ResetData passes it to the banner; the mediator keeps its own
    // copy for Load.
    view->type = type;
    if (auto list = view->listView.Get()) {
        auto busy = std::make_shared<NetIndicatorVO>();
        busy->trigger = list->ObjectPtr();
        busy->POS = INDICATOR_POS::LIST;
        busy->Mask = true;
        NetIndicatorManager::Instance().ShowIndicator(SHOP_LIST, busy);
    }
    view->ResetData();
    if (type == 0) {
        SetTitle(ZR::Translate("store.item.title"));
        UIHelpContent::SetTexts(view->helpContent, view->lblHelp, ZR::Translate("common.loyalty"), ZR::Translate("alliance.store.loyalty.helpcontent"));
    } else {
        SetTitle(ZR::Translate("common.catalog"));
        UIHelpContent::SetTexts(view->helpContent, view->lblHelp, ZR::Translate("common.alliancefunds"), ZR::Translate("alliance.store.funds.helpcontent"));
    }
    Load();
}

// Side 0 takes its sections from the store proxy; the catalogue is requested for the player's
// alliance and turned into sections by GetCataLogList. The replies hold the view weakly, because
// it can be closed before they arrive.
void AllianceStoreListMediator::Load()
{
    const engine::Weak<AllianceStoreList> weak(View());
    // Copied so that the reply is shown with the side it was requested for, without reaching back
    // into the mediator.
    const int32_t side = type;
    if (side == 0) {
        if (auto store = AllianceStoreProxy::Instance())
            store->GetStoreList([weak, side](const AllianceStoreProxy::Sections& sections) {
                if (auto view = weak.Get())
                    view->SetData(side, Loyalty(), sections);
            });
        return;
    }
    auto net = NetProxy::Instance();
    auto player = PlayerProxy::Instance();
    if (!net || !player)
        return;
    net->GetAllianceStoreList(player->allianceID(), [weak, side](const std::vector<ZRServer::ApiShopItemVO>& list) {
        if (auto view = weak.Get())
            view->SetData(side, Funds(), AllianceStoreProxy::GetCataLogList(&list));
    });
}

void AllianceStoreListMediator::RefreshStore() { Load(); }

void AllianceStoreListMediator::UpdateItem()
{
    if (auto view = View())
        view->UpdateItems();
}

// Side 0 buys with loyalty for the player. On the catalogue side ranks 4 and 5 buy with alliance
// funds, and a lower rank is offered the request window.
void AllianceStoreListMediator::OnClickItem(const AllianceStoreItemPtr& item, int32_t side)
{
    if (!item)
        return;
    auto store = AllianceStoreProxy::Instance();
    auto player = PlayerProxy::Instance();
    if (side != 0) {
        // Without a player the rank is 0, which leads to the request window and not to a purchase.
        const int32_t rank = player ? player->alliancePos() : 0;
        if (rank != R4 && rank != R5) {
            auto vo = std::make_shared<BuyItemVO>();
            vo->itemId = item->id();
            // A number of -1 means always on sale, so there is no stock to mention. With 5 in
            // stock the warning is the translated text followed by ": 5".
            vo->warning = item->number == -1 ? std::string() : ZR::Translate("common.alliancestoreitemown") + ": " + std::to_string(item->number);
            ShowQuick(ContentID::ALLIANCE_STORE_REQUEST_WINDOW, BuyItemPtr(vo));
            return;
        }
        if (!store)
            return;
        const engine::Weak<AllianceStoreList> weak(View());
        // The callback looks the proxies up again instead of keeping them, then requests the
        // catalogue so that the list shows the new stock and the remaining funds.
        store->BuyAllianceStoreItem(item->id(), side, item->funds_price, item->number, [weak, side] {
            auto net = NetProxy::Instance();
            auto p = PlayerProxy::Instance();
            if (!net || !p)
                return;
            net->GetAllianceStoreList(p->allianceID(), [weak, side](const std::vector<ZRServer::ApiShopItemVO>& list) {
                if (auto view = weak.Get())
                    view->SetData(side, Funds(), AllianceStoreProxy::GetCataLogList(&list));
            });
        });
        return;
    }
    if (!store)
        return;
    const engine::Weak<AllianceStoreList> weak(View());
    // Here the price is the loyalty one, and the reload goes through the store proxy, the same
    // source that Load uses for side 0.
    store->BuyAllianceStoreItem(item->id(), side, item->loyalty_price, item->number, [weak, side] {
        if (auto s = AllianceStoreProxy::Instance())
            s->GetStoreList([weak, side](const AllianceStoreProxy::Sections& sections) {
                if (auto view = weak.Get())
                    view->SetData(side, Loyalty(), sections);
            });
    });
}

// Opens the history in the same window that holds this list, and does nothing if the view or its
// window is gone.
void AllianceStoreListMediator::ShowHistory()
{
    if (auto view = View())
        if (auto frame = view->window.Get())
            frame->ShowContent(std::string(ContentID::ALLIANCE_STORE_HISTORY_CONTENT), std::any());
}
