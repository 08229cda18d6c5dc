// The merchant table as the store downloads it, seeded into a merchant of type 41 with
// the sale states a reply might carry: first load and refresh; every good's derived
// values are read and the goods' rules hold.
#include "fuzz/FuzzTarget.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "game/march/MapMerchantItemVO.h"
#include "game/march/MapMerchantProxy.h"
#include "game/march/MapMerchantVO.h"
#include "net/records/LoginChestRecords.h"
#include <limits>
#include <memory>
#include <string>
#include <vector>

// Sets up the facade anew for each input, because the input itself is the merchant table that the
// goods are made from. The table is registered before the merchant is seeded, and the resulting
// goods are then walked by type and tab. Removing the proxies at both ends keeps goods and tables
// of one input out of the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RemoveAllProxy();
    auto gds = std::make_shared<GDSManager>();
    gds->SetGDSText(GDS::GDS_merchant, std::string(fuzz::Text(data, size)));
    facade.RegisterProxy(gds);
    auto proxy = std::make_shared<MapMerchantProxy>();
    facade.RegisterProxy(proxy);
    Settings::SetServerTime(1'700'000'000);

    auto merchant = std::make_shared<MapMerchantVO>();
    merchant->coc_id = 41;
    merchant->status = MapMerchantStatus::OPEN;
    // The span from start to end is 4,294,967,295, more than an int32 holds, so progress() is
    // tried on the widest range the fields allow.
    merchant->startTime = std::numeric_limits<int32_t>::min();
    merchant->endTime = std::numeric_limits<int32_t>::max();
    // The middle values are an ordinary 7, the int32 maximum and a negative number; the amounts
    // left must not drop below zero for any of them.
    const std::vector<ZRServer::ApiMerchantItemVO> sold { { 1, 7, 0 }, { 2, std::numeric_limits<int32_t>::max(), 1 }, { 3, -5, 0 } };
    proxy->SeedMerchant(merchant, sold);
    proxy->SeedMerchantItems(sold, true);
    const auto& current = proxy->CurrentMerchant();
    fuzz::Check(current != nullptr, "no current merchant");
    (void)current->progress();
    for (const auto& [type, tabs] : current->itemDic)
        for (const auto& [tab, goods] : tabs) {
            // Walking the dictionary and looking up by type and tab must agree.
            fuzz::Check(current->GetItemsByTypeAndTab(type, tab) != nullptr, "a listed tab not found");
            for (const auto& good : goods) {
                fuzz::Check(good->limitCount() >= 0 && good->personlimitCount() >= 0, "a negative amount left");
                // With HasLimit true the personal count must read UNLIMITED; with it false the
                // other count must.
                fuzz::Check((good->HasLimit() ? good->personlimitCount() : good->limitCount()) == MapMerchantItemVO::UNLIMITED,
                    "the limit that does not apply reads as unlimited");
                (void)good->LeftTime();
                (void)good->itemName();
                (void)good->itemIco();
                (void)good->count();
            }
        }
    facade.RemoveAllProxy();
    return 0;
}
