/*
 * Runs the peddler's page from its first request through each renewal. The mediator prepares the
 * page with initUI and asks for the offer; SetData then fills the cells and starts the one-second
 * UpdateTime tick. When the countdown ends, the tick schedules RefreshItemList, whose answer goes
 * through SetData and then Answered, which adjusts the next wait. The gold button and a cell's
 * purchase bring in a new offer through RefreshPeddlerItemList instead. The callbacks hold the
 * page weakly, so an answer that comes after its end does nothing.
 */
#include "game/city/CityWhiteMarket.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/time/Settings.h"
#include "core/utils/Formatter.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityWhiteMarketItem.h"
#include "net/transport/NetIndicatorVO.h"
#include <algorithm>
#include <string>

namespace {

// The initializer does the registering as a side effect; the bool only gives it a place to run,
// and Awake names it so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<CityWhiteMarket, CityWhiteMarketMediator>();

}

const engine::MethodTable& CityWhiteMarket::Methods() const
{
    // UpdateTime and RefreshItemList are invoked by these names, and a cell sends
    // RefreshPeddlerItemList up by name after a purchase, so the strings must stay in step.
    static const engine::MethodTable table = engine::MethodTable::Of<CityWhiteMarket>(
        ZRContent::Methods(), { { "OnClickRefreshButton", &CityWhiteMarket::OnClickRefreshButton },
                                { "UpdateTime", &CityWhiteMarket::UpdateTime },
                                { "RefreshItemList", &CityWhiteMarket::RefreshItemList },
                                { "RefreshPeddlerItemList", &CityWhiteMarket::RefreshPeddlerItemList } });
    return table;
}

int64_t CityWhiteMarket::RefreshPrice(int32_t goldRefreshCount)
{
    // Widened before the multiplication, so a large count can't overflow 32 bits. A count of 3
    // gives 25 * 3 + 25 = 100.
    return static_cast<int64_t>(REFRESH_PRICE_STEP) * goldRefreshCount + REFRESH_PRICE_STEP;
}

void CityWhiteMarket::Awake()
{
    (void)registered;
    if (auto label = lblRefresh.Get()) {
        label->SetText(ZR::Translate("common.refresh_now"));
        if (auto* object = label->Object(); object && object->Parent() && !refreshButton.Get())
            refreshButton = object->Parent()->GetComponent<engine::UIButton>();
    }
}

void CityWhiteMarket::OnDestroy()
{
    CancelInvoke();
    for (const auto& cell : itmes)
        if (auto c = cell.Get())
            c->CancelInvoke();
}

void CityWhiteMarket::initUI()
{
    if (auto button = refreshButton.Get(); button && button->Object())
        button->Object()->SetActive(false);
    auto table = grid.Get();
    auto cellTemplate = itemTemplate.Get();
    // The mediator comes here on each showing, and the flag keeps a second set of cells from being
    // added. It is set only when the grid and the template are there, so a later showing can still
    // make the cells.
    if (!m_cellsMade && table && table->Object() && cellTemplate && cellTemplate->Object()) {
        m_cellsMade = true;
        for (int32_t i = 0; i < CELL_COUNT; ++i) {
            auto copy = engine::SceneObject::Instantiate(*cellTemplate->Object(), table->ObjectPtr());
            copy->SetName(std::to_string(i));
            copy->SetActive(true);
            itmes[static_cast<size_t>(i)] = copy->GetComponent<CityWhiteMarketItem>();
        }
        table->Reposition();
    }
    if (table && table->Object())
        table->Object()->SetActive(false);
    if (auto view = empty.Get())
        view->SetActive(true);
}

void CityWhiteMarket::SetData(const std::shared_ptr<ZRServer::GetPeddlerItemsVO>& record, bool keep)
{
    // A reply without an offer counts as none.
    if (!record || !record->time_limit_shop)
        return;
    if (auto view = empty.Get())
        view->SetActive(false);
    if (auto button = refreshButton.Get(); button && button->Object())
        button->Object()->SetActive(true);
    if (auto table = grid.Get(); table && table->Object())
        table->Object()->SetActive(true);
    // RefreshPeddlerItemList passes the page's own record with keep false, as there is nothing new
    // to store.
    if (keep)
        vo = record;
    const auto& shop = record->time_limit_shop;
    if (auto label = lblRefreshGold.Get())
        label->SetText(ZR::FormatN0(RefreshPrice(shop->gold_refresh_count)));
    for (size_t i = 0; i < itmes.size(); ++i) {
        auto cell = itmes[i].Get();
        if (cell && i < shop->item_list.size())
            cell->SetData(shop->item_list[i]);
    }
    if (!IsInvoking("UpdateTime"))
        InvokeRepeating("UpdateTime", 1, 1);
}

void CityWhiteMarket::UpdateTime()
{
    const auto& shop = vo ? vo->time_limit_shop : nullptr;
    // Clamped at 0: with a renewal at 1000, server time 940 leaves 60 and 1005 leaves 0. Having no
    // offer gives 0 too.
    const int64_t left = std::max<int64_t>((shop ? shop->next_refresh_time : 0) - static_cast<int64_t>(Settings::ServerTime()), 0);
    if (auto label = lblBusinessTime.Get())
        label->SetText(ZR::Translate("common.system.refresh") + " " + Formatter::FormatTime(left, false));
    // One request in flight or waiting at a time: a slow server must not gather one a second.
    if (left < 1 && !m_asking && !IsInvoking("RefreshItemList"))
        Invoke("RefreshItemList", static_cast<float>(m_refreshDelay.Wait()));
}

void CityWhiteMarket::RefreshItemList()
{
    auto net = NetProxy::Instance();
    if (!net || m_asking)
        return;
    m_asking = true;
    engine::Weak<CityWhiteMarket> self(std::static_pointer_cast<CityWhiteMarket>(shared_from_this()));
    net->GetPeddlerItems(
        [self](const ZRServer::GetPeddlerItemsVO& reply) {
            auto page = self.Get();
            if (!page)
                return;
            page->SetData(std::make_shared<ZRServer::GetPeddlerItemsVO>(reply), true);
            // Judged on the kept record, because SetData ignores a reply without an offer; the old
            // renewal time, already past, then counts as not renewed.
            const auto& shop = page->vo ? page->vo->time_limit_shop : nullptr;
            page->Answered(shop && shop->next_refresh_time > static_cast<int64_t>(Settings::ServerTime()));
        },
        [self] {
            if (auto page = self.Get())
                page->Answered(false);
        });
}

// Both outcomes clear the flag, otherwise UpdateTime would never ask again. Answers without a
// renewal stretch the wait from 1.5 to 3, 6, 12, 24 and at most 48.
void CityWhiteMarket::Answered(bool renewed)
{
    m_asking = false;
    if (renewed)
        m_refreshDelay.Reset();
    else
        m_refreshDelay.Lengthen();
}

void CityWhiteMarket::RefreshPeddlerItemList(std::shared_ptr<ZRServer::TimeLimitShop> shop)
{
    // A reply without an offer leaves the kept one.
    if (!vo || !shop)
        return;
    // Replaced inside the kept record, so the next UpdateTime tick already counts down to the new
    // offer's time.
    vo->time_limit_shop = std::move(shop);
    SetData(vo, false);
}

void CityWhiteMarket::Spin(bool on)
{
    for (const auto& cell : itmes)
        if (auto c = cell.Get())
            on ? c->StartSpin() : c->StopSpin();
}

void CityWhiteMarket::OnClickRefreshButton()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // Disabled until the answer, so that a second press can't ask for another paid renewal in the
    // meantime.
    if (auto button = refreshButton.Get())
        button->SetIsEnabled(false);
    Spin(true);
    engine::Weak<CityWhiteMarket> self(std::static_pointer_cast<CityWhiteMarket>(shared_from_this()));
    net->RefreshPeddlerItems(
        [self](const ZRServer::RefreshPeddlerItemsVO& reply) {
            auto page = self.Get();
            auto button = page ? page->refreshButton.Get() : nullptr;
            if (!button)
                return;
            page->RefreshPeddlerItemList(reply.time_limit_shop);
            button->SetIsEnabled(true);
            page->Spin(false);
        },
        [self] {
            auto page = self.Get();
            auto button = page ? page->refreshButton.Get() : nullptr;
            if (!button)
                return;
            button->SetIsEnabled(true);
            page->Spin(false);
        });
}

void CityWhiteMarketMediator::OnCreate(const std::any&)
{
    auto page = std::dynamic_pointer_cast<CityWhiteMarket>(Page());
    auto net = NetProxy::Instance();
    if (!page)
        return;
    // Done before the check for net, so the page shows its empty view even without it.
    page->initUI();
    if (!net)
        return;
    // Only this request carries the indicator; the renewals after a countdown run without one.
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->Mask = true;
    busy->trigger = page->indicator;
    busy->POS = INDICATOR_POS::CUSTOM;
    engine::Weak<CityWhiteMarket> weak(page);
    net->GetPeddlerItems(
        [weak](const ZRServer::GetPeddlerItemsVO& reply) {
            if (auto view = weak.Get())
                view->SetData(std::make_shared<ZRServer::GetPeddlerItemsVO>(reply), true);
        },
        {}, busy);
}
