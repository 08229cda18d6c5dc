/*
 * Lets the player choose resources to send to an ally, within a carrying capacity and less a tax.
 * ResourceDict holds the chosen amounts before tax and is the state the labels, the caravan load
 * and the send button are worked out from. Each row asks CapacityRule for an amount and gets back
 * what is allowed. Sending goes from OnClickSend to the mediator, which asks for confirmation and
 * then creates the march from the amounts after tax. The later RESOURCE_HELP_NOTICE brings the
 * toast and sets everything back to zero.
 */
#include "game/alliance/MarketView.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/Formatter.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/MarketNotification.h"
#include "game/alliance/MarketViewItem.h"
#include "game/city/BuildingProxy.h"
#include "game/city/CityProxy.h"
#include "game/map/MapCellVO.h"
#include "game/march/MarchProxy.h"
#include "game/march/MarchSubType.h"
#include "game/property/PropertyProxy.h"
#include "ui/alert/ZRAlert.h"
#include "ui/toast/ToasterProxy.h"
#include <cmath>
#include <fmt/format.h>

namespace {
const bool registered = ZR::MVC::RegisterAttribute::Register<MarketView, MarketViewMediator>();

constexpr int32_t CITY = 2;

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}
}

const engine::MethodTable& MarketView::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<MarketView>(ZRContent::Methods(), { { "OnClickSend", &MarketView::OnClickSend } });
    return table;
}

int64_t MarketView::TotalCapacity()
{
    // The building effect is cut to a whole number before the property bonus and the result is cut
    // again, so 1000.7 enters as 1000. Without PropertyProxy the base alone counts.
    const float base = static_cast<float>(ZR::TruncateToInt(BuildingProxy::GetBuildingsEffects(MARKET_BUILDING, PropertyConstants::TRADE_TOTAL)));
    auto property = PropertyProxy::Instance();
    return ZR::TruncateToInt(property ? property->GetProperty1(PropertyConstants::TRADE_TOTAL, base) : base);
}

double MarketView::TaxRate()
{
    const float base = BuildingProxy::GetBuildingsEffects(MARKET_BUILDING, PropertyConstants::TRADE_TAX_RATE);
    auto property = PropertyProxy::Instance();
    // The effect is a percentage and the result a fraction: 20 becomes 0.2.
    return static_cast<double>(property ? property->GetProperty1(PropertyConstants::TRADE_TAX_RATE, base) : base) / 100.0;
}

int32_t MarketView::Weight(int32_t kind)
{
    // Only kinds 1 to 4 and 6 are looked up in the table; the rest weigh 1.
    if (kind < 1 || kind > 6 || kind == 5)
        return 1;
    auto gds = GDSManager::Instance();
    if (!gds)
        return 1;
    try {
        if (const auto* row = gds->gatheringResource().Find(static_cast<ResourceConstants>(kind)); row && *row) {
            // A weight of zero or less is not passed on, because CapacityRule divides by the
            // weight. It is logged and read as 1, as is a missing row or a table that throws.
            if ((*row)->WEIGHT > 0)
                return (*row)->WEIGHT;
            ZRLog::PrintfWarning(fmt::format("market: resource {} has the weight {}, read as 1", kind, (*row)->WEIGHT));
        }
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("market: the resource table: ") + e.what());
    }
    return 1;
}

std::string MarketView::RateText(double rate)
{
    // Below 10, meaning under 1000 %, the fraction of a percent may show, so 0.155 gives 15.5.
    // From 10 up it is rounded to a whole percent: 10.256 gives 1026%.
    if (rate < 10)
        return ZR::FloatText(static_cast<float>(rate * 100)) + "%";
    return fmt::format("{:02}%", static_cast<int64_t>(std::round(rate * 100)));
}

int32_t MarketView::WeightOf(int32_t kind) const
{
    const int32_t weight = weightOf ? weightOf(kind) : 1;
    // The callback's answer is checked again here, so the divisor in CapacityRule is at least 1
    // whatever weightOf returns.
    return weight > 0 ? weight : 1;
}

int64_t MarketView::Load(int32_t kind, int64_t amount) const
{
    return static_cast<int64_t>(std::ceil(static_cast<double>(amount) * static_cast<double>(WeightOf(kind))));
}

int64_t MarketView::CurrentLoad() const
{
    int64_t total = 0;
    for (const auto& [kind, amount] : ResourceDict)
        total += Load(kind, amount);
    return total;
}

int64_t MarketView::AfterTax(int64_t amount) const
{
    const double tax = taxRateOf ? taxRateOf() : 0;
    // The fraction is dropped, never rounded up: 999 at a tax of 0.2 is 799.2 and arrives as 799.
    // An unset taxRateOf means no tax.
    return ZR::TruncateToInt64((1.0 - tax) * static_cast<double>(amount));
}

// Cuts a row's wish to what still fits, stores it and returns the amount granted. An unset
// capacityOf counts as 0, so nothing is granted then.
int64_t MarketView::CapacityRule(int32_t kind, int64_t wanted)
{
    const int64_t capacity = capacityOf ? capacityOf() : 0;
    const int64_t newLoad = Load(kind, wanted);
    const int64_t total = CurrentLoad();
    const int64_t oldLoad = Load(kind, ResourceDict[kind]);
    // The kind's old load is taken out before the new one is weighed. Say capacity is 1000, the
    // total 700, and this kind has 20 at weight 5, a load of 100. Wanting 100 would make 700 + 500
    // - 100 = 1100, so it is cut to (1000 + 100 - 700) / 5 = 80, which fills the 1000 exactly. The
    // floor of 0 covers other kinds that already exceed the capacity.
    if (total + newLoad - oldLoad >= capacity)
        wanted = std::max<int64_t>((capacity + oldLoad - total) / WeightOf(kind), 0);
    // Stored before the refreshes below, since both read ResourceDict.
    ResourceDict[kind] = wanted;
    if (kind >= 1 && static_cast<size_t>(kind) <= KINDS)
        SetText(lblRes[static_cast<size_t>(kind - 1)], ZR::FormatN0(AfterTax(wanted)));
    RefreshSendButton();
    RefreshCaravan();
    return wanted;
}

void MarketView::RefreshSendButton()
{
    bool any = false;
    // An amount counts only if something is left after tax: 1 at a tax of 0.2 comes to 0, and the
    // button stays disabled.
    for (const auto& [kind, amount] : ResourceDict)
        any = any || AfterTax(amount) > 0;
    if (auto button = btnSend.Get())
        button->SetIsEnabled(any);
}

void MarketView::RefreshCaravan()
{
    SetText(lblCaravan, fmt::format("{0}/{1}", ZR::FormatN0(CurrentLoad()), ZR::FormatN0(capacityOf ? capacityOf() : 0)));
}

void MarketView::RefreshRate() { SetText(lblRate, RateText(taxRateOf ? taxRateOf() : 0)); }

void MarketView::Awake()
{
    (void)registered;
    std::weak_ptr<MarketView> self = std::static_pointer_cast<MarketView>(shared_from_this());
    for (const auto& weak : itemList)
        if (auto row = weak.Get()) {
            // The rows reach the view through a weak pointer. Once it is gone they are granted 0,
            // see a capacity of 0 and a weight of 1.
            row->getCapacityFunc = [self](int32_t kind, int64_t wanted) {
                auto me = self.lock();
                return me ? me->CapacityRule(kind, wanted) : 0;
            };
            row->capacityOf = [self] {
                auto me = self.lock();
                return me && me->capacityOf ? me->capacityOf() : int64_t { 0 };
            };
            row->weightOf = [self](int32_t kind) {
                auto me = self.lock();
                return me ? me->WeightOf(kind) : 1;
            };
        }
    for (auto& [kind, amount] : ResourceDict)
        amount = 0;
    SetText(lblSend, ZR::Translate("common.resourcehelp"));
    if (auto group = stoneGroup.Get())
        group->SetActive(CityProxy::IsResDisplay(ResourceConstants::STONE));
    if (auto group = oreGroup.Get())
        group->SetActive(CityProxy::IsResDisplay(ResourceConstants::ORE));
    for (const auto& weak : itemList)
        if (auto row = weak.Get()) {
            row->Display();
            const auto kind = static_cast<ResourceConstants>(row->RES_TYPE);
            // Stone and ore rows are hidden while the city does not display those resources; rows
            // of other kinds are left alone.
            if ((kind == ResourceConstants::STONE || kind == ResourceConstants::ORE) && !CityProxy::IsResDisplay(kind))
                row->Object()->SetActive(false);
        }
    RefreshSendButton();
}

void MarketView::ResetAll()
{
    // The amounts go to zero first, because the caravan text and the send button are computed from
    // them.
    for (auto& [kind, amount] : ResourceDict)
        amount = 0;
    RefreshCaravan();
    RefreshRate();
    for (const auto& label : lblRes)
        SetText(label, "0");
    for (const auto& weak : itemList)
        if (auto row = weak.Get()) {
            row->CurrentCount = 0;
            row->Display();
        }
    RefreshSendButton();
}

void MarketView::OnClickSend()
{
    if (helpInfo && OnResHelpHandler)
        OnResHelpHandler(helpInfo->PlayerID, helpInfo->name);
}

ZR::MVC::NotificationInterests MarketViewMediator::ListNotificationInterests()
{
    return { { MarketNotification::RESOURCE_HELP_NOTICE, [this](const ZR::MVC::NotificationPtr& n) { OnHelpSent(n); } } };
}

void MarketViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View())
        view->OnResHelpHandler = [this](int32_t id, const ZR::OutsideText& name) { OnResHelp(id, name); };
}

void MarketViewMediator::OnRemove()
{
    if (auto view = View())
        view->OnResHelpHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void MarketViewMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.resourcehelp"));
    auto view = View();
    if (!view)
        return;
    // The target may come as a shared pointer, which is then shared, or as a plain struct, which
    // is copied. Anything else, or a null pointer, leaves helpInfo as it was.
    if (const auto* info = std::any_cast<std::shared_ptr<MarketHelpInfo>>(&data); info && *info)
        view->helpInfo = *info;
    else if (const auto* plain = std::any_cast<MarketHelpInfo>(&data))
        view->helpInfo = std::make_shared<MarketHelpInfo>(*plain);
    SetText(view->lblCaravanCaption, ZR::Translate("market.caravan") + ": ");
    SetText(view->lblRateCaption, ZR::Translate("effect.trade_tax_rate") + ": ");
    SetText(view->lblActualSend, ZR::Translate("market.actual.send"));
    view->RefreshCaravan();
    view->RefreshRate();
    if (view->helpInfo)
        SetText(view->lblTime, Formatter::FormatTime(MarchProxy::GetResourceHelpMarchTime(view->helpInfo->posX, view->helpInfo->posY), false));
}

void MarketViewMediator::OnResHelp(int32_t, const ZR::OutsideText& name)
{
    std::weak_ptr<MarketView> weak = View();
    // Nothing is sent until the player confirms. The view is held weakly and its amounts are read
    // at that moment, so a page closed meanwhile sends nothing.
    ZRAlert::Show(ZR::Translate("confirm.notice.market.trade", { { "name", name.Markup() } }), ZR::Translate("common.alert"), ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.confirm"),
        [weak] {
            auto view = weak.lock();
            if (!view || !view->helpInfo)
                return;
            const auto& info = *view->helpInfo;
            ZRClient::MapCellVO cell(info.posX, info.posY, ZRGameVO::kid);
            cell.obj_type = CITY;
            cell.obj_id = info.CityID;
            cell.playerName(info.name.Raw());
            MarchProxy::Resources resources;
            // ResourceDict is before tax, so the march gets the reduced amounts for kinds 1 to 4,
            // while 5 and 6 go as 0.
            for (int32_t kind = 1; kind <= 4; ++kind)
                resources[kind] = view->AfterTax(view->ResourceDict[kind]);
            resources[5] = 0;
            resources[6] = 0;
            MarchProxy::CreateMarch(cell, MarchSubType::RESOURCEHELP, {}, nullptr, 0, resources, 0, 0, 0, 0, -1, 0);
        },
        nullptr, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

void MarketViewMediator::OnHelpSent(const ZR::MVC::NotificationPtr& note)
{
    // A notice of another class still brings the toast, with an empty name, and still resets an
    // open page.
    auto market = std::dynamic_pointer_cast<MarketNotification>(note);
    if (auto toaster = ToasterProxy::Instance())
        toaster->ParseToaster("toaster.market.trade.success", ToasterProxy::Args { { "name", market ? market->name.Markup() : std::string() } });
    if (auto view = View())
        view->ResetAll();
}
