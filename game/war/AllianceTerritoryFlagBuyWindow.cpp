/*
 * Offers the next alliance flag for alliance points or gold and sends the placement request once a
 * payment is chosen. The mediator's OnCreate unpacks a string-keyed map into callbacks, building
 * and map cell, looks up the price by flag number and fills the view. A button press runs a
 * function that OnRegister installed on the view and that calls Buy with the kind of payment. Buy
 * sends the request and runs callback straight away, leaving buyCallback and the hiding of the
 * window to the reply.
 */
#include "game/war/AllianceTerritoryFlagBuyWindow.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/LabelLayout.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/map/MapCellVO.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/ViewEvents.h"
#include <exception>
#include <map>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceTerritoryFlagBuyWindow, AllianceTerritoryFlagBuyWindowMediator>();

// A missing key and a value of another type both give a default T: an empty function or a null
// pointer. The type must match exactly, so a bare lambda stored in the map is not found as a
// std::function<void()>.
template <typename T>
T Entry(const std::map<std::string, std::any>& data, const char* key)
{
    auto found = data.find(key);
    if (found == data.end())
        return T {};
    const auto* value = std::any_cast<T>(&found->second);
    return value ? *value : T {};
}

}

const engine::MethodTable& AllianceTerritoryFlagBuyWindow::Methods() const
{
    using V = AllianceTerritoryFlagBuyWindow;
    static const engine::MethodTable t =
        engine::MethodTable::Of<V>(ZRContent::Methods(), { { "OnClickPoint", &V::OnClickPoint }, { "OnClickGold", &V::OnClickGold } });
    return t;
}

void AllianceTerritoryFlagBuyWindow::SetData(int32_t flagNumber, int32_t point, int32_t ownPoint, int32_t gold)
{
    (void)registered;
    // Kept for OnClickGold, which checks the player's gold at the moment of the press, not when
    // the window is filled.
    needGold = gold;
    ViewEvents::SetText(lblDesc, ZR::Translate("common.placeflagbuilding.desc",
        { { "flag", std::to_string(flagNumber) }, { "point", std::to_string(point) }, { "gold", std::to_string(gold) } }));
    ViewEvents::SetText(lblPointDesc, ZR::Translate("common.usealliancepoint.buy"));
    ViewEvents::SetText(lblPointNumber, ExtraMethods::FormatWithComma(point));
    if (auto button = btnPoint.Get()) {
        auto player = PlayerProxy::Instance();
        const int32_t rank = player ? player->alliancePos() : 0;
        // Points can be spent only at rank 4 or 5 and with enough of them. At a price of 500, rank
        // 4 with 500 points enables the button, 499 points disables it, and rank 3 disables it
        // whatever the points. A missing player counts as rank 0.
        if ((rank == 4 || rank == 5) && ownPoint >= point)
            Utils::enabledButton(button.get());
        else
            Utils::disabledButton(button.get());
    }
    ViewEvents::SetText(lblGoldDesc, ZR::Translate("common.usegold.buy"));
    ViewEvents::SetText(lblGoldNumber, ExtraMethods::FormatWithComma(gold));
    // Laid out last, once both numbers have their final text, because the centring depends on how
    // wide the text is.
    Utils::ConnectLabelAndIco(PRICE_WIDTH, icoPoint.Get().get(), lblPointNumber.Get().get(), PRICE_GAP);
    Utils::ConnectLabelAndIco(PRICE_WIDTH, icoGold.Get().get(), lblGoldNumber.Get().get(), PRICE_GAP);
}

void AllianceTerritoryFlagBuyWindow::OnClickPoint() { ViewEvents::RaiseEvent(OnBuyWithPointHandler); }

void AllianceTerritoryFlagBuyWindow::OnClickGold()
{
    auto player = PlayerProxy::Instance();
    // The buy event is raised only when the gold suffices; a missing player takes the same path as
    // too little gold and just hides the window.
    if (player && player->HasEnoughGold(needGold, true)) {
        ViewEvents::RaiseEvent(OnBuyWithGoldHandler);
        return;
    }
    if (auto quick = QuickWindow::instance.Get())
        quick->Hide();
}

void AllianceTerritoryFlagBuyWindow::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(lblDesc);
    map.Remap(lblPointDesc);
    map.Remap(lblPointNumber);
    map.Remap(lblGoldDesc);
    map.Remap(lblGoldNumber);
    map.Remap(icoPoint);
    map.Remap(icoGold);
    map.Remap(btnPoint);
}

void AllianceTerritoryFlagBuyWindowMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = m_view.Get();
    if (!view)
        return;
    // These are single functions, not handler lists: assigning one replaces whatever was installed
    // before.
    view->OnBuyWithPointHandler = [this] { Buy(false); };
    view->OnBuyWithGoldHandler = [this] { Buy(true); };
}

void AllianceTerritoryFlagBuyWindowMediator::OnRemove()
{
    // The handlers call into this mediator, which the facade is letting go.
    if (auto view = m_view.Get()) {
        view->OnBuyWithPointHandler = nullptr;
        view->OnBuyWithGoldHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

AllianceTerritoryFlagBuyWindowMediator::Price AllianceTerritoryFlagBuyWindowMediator::PriceOf(int32_t flagNumber)
{
    auto store = GDSManager::Instance();
    if (!store)
        return {};
    try {
        // The first row with the wanted number wins, and null rows are skipped. An exception while
        // reading the table is logged and then ends like a missing row.
        for (const auto& row : store->allianceFlagCostGDS())
            if (row && row->ALLIANCE_FLAG_NUM == flagNumber)
                return { row->COST_ALLIANCE_LOYALTY, row->COST_GOLD };
    } catch (const std::exception& e) {
        ZRLog::PrintfWarning(std::string(NAME) + ": the flag prices: " + e.what());
    }
    return {};
}

void AllianceTerritoryFlagBuyWindowMediator::OnCreate(const std::any& data)
{
    const auto* entries = std::any_cast<std::map<std::string, std::any>>(&data);
    // Declared before the reference that may bind to it, so that data of another type reads as an
    // empty map without copying the real one.
    const std::map<std::string, std::any> none;
    const auto& given = entries ? *entries : none;
    // All four fields are overwritten on every opening, even when the view is gone, so an absent
    // entry clears what an earlier opening left behind.
    callback = Entry<std::function<void()>>(given, "callback");
    buyCallback = Entry<std::function<void()>>(given, "buyok");
    vo = Entry<ZRClient::AllianceBuildingPtr>(given, "vo");
    mapcell = Entry<std::shared_ptr<ZRClient::MapCellVO>>(given, "place");
    auto view = m_view.Get();
    auto territory = AllianceTerritoryProxy::Instance();
    if (!view)
        return;
    const int32_t flagNumber = territory ? territory->territory.flagNumber() : 0;
    auto player = PlayerProxy::Instance();
    const Price price = PriceOf(flagNumber);
    view->SetData(flagNumber, price.point, player ? player->Loyalty() : 0, price.gold);
}

void AllianceTerritoryFlagBuyWindowMediator::Buy(bool useGold)
{
    auto territory = AllianceTerritoryProxy::Instance();
    // The building and the cell are dereferenced below. When either is missing, neither callback
    // runs and the window stays open.
    if (!vo || !mapcell || !territory) {
        ZRLog::PrintfError(std::string(NAME) + ": no flag or no cell to place it on; nothing sent");
        return;
    }
    // The reply handler captures a weak page and a copy of buyCallback instead of this, so it
    // still works if the mediator has been removed or reopened with other data by then.
    const engine::Weak<AllianceTerritoryFlagBuyWindow> page = m_view;
    const auto done = buyCallback;
    // The payment is sent as a number, 1 for gold and 0 for points.
    territory->PlaceAllianceBuilding(mapcell->localX, mapcell->localY, vo->typeId, vo->id, [page, done] {
        if (done)
            done();
        // Only while the quick window still shows this page: it may show another by now.
        auto quick = QuickWindow::instance.Get();
        auto shown = page.Get();
        if (quick && shown && quick->subContent == shown)
            quick->Hide();
    }, useGold ? 1 : 0, 0);
    if (callback)
        callback();
}
