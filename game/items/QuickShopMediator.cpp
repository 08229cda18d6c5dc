/*
 * Turns the record passed to the window into what the page shows and what its buy button does.
 * OnCreate stores the record, then UpdateData pushes time, items, resources, price and reason to
 * the view in one pass. The price is the sum of three parts, for time, items and resources, and
 * BuyHandler computes the parts it needs again at the click. The record may be null, which the
 * methods reading it here check for.
 */
#include "game/items/QuickShopMediator.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/reward/GoldPrice.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/NetProxy.h"
#include "game/items/QuickShop.h"
#include "game/items/StoreProxy.h"
#include "game/property/ResearchProxy.h"
#include "ui/popup/QuickWindow.h"
#include <algorithm>
#include <limits>
#include <map>
#include <string>

QuickShopMediator::QuickShopMediator(const std::shared_ptr<QuickShop>& view) : ZRContentMediator(NAME, view) { }

// Null when the page is gone or is of another type, so callers test the result.
std::shared_ptr<QuickShop> QuickShopMediator::View() const { return std::dynamic_pointer_cast<QuickShop>(Page()); }

ZR::MVC::NotificationInterests QuickShopMediator::ListNotificationInterests()
{
    return {
        { DefaultNotication::RESOURCE_CHANGE, [this](const ZR::MVC::NotificationPtr&) { ResourceChange(); } },
        { DefaultNotication::WORKER_DOING, [this](const ZR::MVC::NotificationPtr&) { UpdateWorker(); } },
    };
}

void QuickShopMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // The lambda holds a bare this, so the subscription must not outlive the mediator; OnRemove
    // clears it before the base class lets go.
    if (auto view = View())
        view->BuyHandler = [this] { BuyHandler(); };
}

void QuickShopMediator::OnRemove()
{
    if (auto view = View())
        view->BuyHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void QuickShopMediator::OnCreate(const std::any& data)
{
    quickshopVO = nullptr;
    // The pointer form of any_cast gives null on another type instead of throwing, so the two
    // forms can be tried in turn. A shared record stays shared with the caller, while a plain one
    // is copied. With neither, the page is still refreshed.
    if (const auto* shared = std::any_cast<ZRView::QuickShopPtr>(&data))
        quickshopVO = *shared;
    else if (const auto* plain = std::any_cast<ZRView::QuickShopVO>(&data))
        quickshopVO = std::make_shared<ZRView::QuickShopVO>(*plain);
    if (!quickshopVO)
        ZRLog::PrintfWarning(std::string(NAME) + ": the window data is no quick shop record");
    UpdateData();
}

float QuickShopMediator::CostTimeGold() const
{
    return quickshopVO && quickshopVO->busyWorker ? quickshopVO->busyWorker->LeftTime2Gold() : 0.f;
}

int32_t QuickShopMediator::CostItemGold() const
{
    if (!quickshopVO)
        return 0;
    // Each price is widened before multiplying. Prices 20 and 50 with 3 and 1 missing give 60 + 50
    // = 110; a price of 100000 with 30000 missing gives 3000000000, which fits 64 bits and is then
    // cut to the int32 maximum.
    const int64_t gold = int64_t { StoreProxy::getStorePrice(quickshopVO->itemId) } * quickshopVO->DiffItemCount()
        + int64_t { StoreProxy::getStorePrice(quickshopVO->itemId2) } * quickshopVO->DiffItemCount2();
    // Prices and counts are int32 each; their products are not.
    return static_cast<int32_t>(std::clamp<int64_t>(gold, 0, std::numeric_limits<int32_t>::max()));
}

float QuickShopMediator::CostResGold() const
{
    if (!quickshopVO)
        return 0.f;
    const auto& vo = *quickshopVO;
    return Utils::res2Gold("Food", vo.DiffFood()) + Utils::res2Gold("Wood", vo.DiffWood()) + Utils::res2Gold("Stone", vo.DiffStore())
        + Utils::res2Gold("Ore", vo.DiffOre());
}

void QuickShopMediator::UpdateData()
{
    auto view = View();
    if (!view)
        return;
    // Without a record a default one is shown, so the same calls run and no values of an earlier
    // record stay on the page.
    const ZRView::QuickShopVO none;
    const auto& vo = quickshopVO ? *quickshopVO : none;
    view->UpdateTime(vo.busyWorker);
    view->UpdateItem(vo.GetItemPath(), vo.DiffItemCount(), vo.GetItemPath2(), vo.DiffItemCount2());
    view->UpdateResources(vo.DiffFood(), vo.DiffWood(), vo.DiffStore(), vo.DiffOre());
    // Rounded down once, after adding: 2.6 + 10 + 1.5 gives 14, where rounding each part would
    // give 13. A total below 1 becomes 0 and brings up the free button.
    view->UpdateGold(Utils::floorToInt((CostTimeGold() + static_cast<float>(CostItemGold())) + CostResGold()));
    UpdateDesc(*view);
}

void QuickShopMediator::UpdateDesc(QuickShop& view) const
{
    auto label = view.lblDesc.Get();
    if (!label || !quickshopVO)
        return;
    const auto& vo = *quickshopVO;
    const bool nothingMissing = vo.DiffItemCount() == 0 && vo.DiffItemCount2() == 0 && vo.DiffFood() == 0 && vo.DiffWood() == 0 && vo.DiffStore() == 0
        && vo.DiffOre() == 0;
    const auto& job = vo.busyWorker;
    if (job && job->Lefttime() > 0) {
        // Stays empty for a job of another type or one without its detail record; the text is
        // still set, just without values to fill in.
        std::map<std::string, std::string> pairs;
        if (job->type == WorkerType::BUILDING && job->buildingWorker) {
            const auto gds = GDSManager::Instance();
            const std::string typeName = gds ? gds->FindBuildingType(job->buildingWorker->b_type) : std::string();
            pairs = { { "type", ZR::Translate("quickshop.type.building") }, { "building", ZR::Translate("building." + typeName + ".name") },
                { "level", std::to_string(job->buildingWorker->to_level) } };
        } else if (job->type == WorkerType::RESEARCH && job->researchWorker) {
            const auto research = ResearchProxy::Instance();
            pairs = { { "type", ZR::Translate("quickshop.type.research") },
                { "building", research ? research->getResearchName(std::to_string(job->researchWorker->t_id)) : std::string() },
                { "level", std::to_string(job->researchWorker->to_level) } };
        }
        label->SetText(ZR::Translate(nothingMissing ? "quickshop.job.busy" : "quickshop.job.and.rss", pairs));
        return;
    }
    // With no running job and nothing missing, the label keeps the text it had.
    if (!nothingMissing)
        label->SetText(ZR::Translate("quickshop.rss.missing"));
}

void QuickShopMediator::BuyHandler()
{
    // Kept: closing the window removes this mediator.
    const auto vo = quickshopVO;
    // Having a job decides the path, even when its time has run out: the callback is used only for
    // a record without one.
    if (vo && vo->busyWorker) {
        if (auto net = NetProxy::Instance())
            net->OnInstantJob(vo->busyWorker, vo->busyWorker->Lefttime(), Utils::floorToInt(CostTimeGold()), nullptr, nullptr);
    } else if (vo && vo->callback) {
        const auto callback = vo->callback;
        // Both costs are read before the callback starts, so whatever it does to the window cannot
        // change the amount it was given.
        callback(*vo, Utils::floorToInt(CostResGold() + static_cast<float>(CostItemGold())));
    }
    // Reached on every path, so the window also closes when there was neither a job nor a
    // callback.
    if (auto quick = QuickWindow::instance.Get())
        quick->Hide();
}
