// What the alliance replies carry as loose data: a badge code, a gift's content and the
// notice counters' map. The input is split at its first newline: the first line is the
// badge code and a counter key, the rest a gift's content as JSON.
#include "fuzz/FuzzTarget.h"
#include "core/mvc/Facade.h"
#include "core/reward/RewardParseData.h"
#include "core/time/Settings.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "game/alliance/AllianceGiftVO.h"
#include "game/alliance/AllianceTipProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include <boost/json.hpp>
#include <map>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    const size_t newline = text.find('\n');
    const std::string first(text.substr(0, newline));
    const std::string rest(newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1));

    ZRClient::AllianceBadgeVO badge(first);
    fuzz::Check(badge.border >= 0 && badge.border <= 99 && badge.deco >= 0 && badge.deco <= 99 && badge.ico >= 0 && badge.ico <= 99,
        "a decoded index outside two digits");
    const std::string code = badge.Encode();
    fuzz::Check(code.size() == 6, "the code is not six digits");
    fuzz::Check(ZRClient::AllianceBadgeVO(code) == badge, "the code does not decode back");

    auto& facade = ZR::MVC::Facade::Instance();
    facade.RemoveAllProxy();
    auto tips = std::make_shared<AllianceTipProxy>();
    facade.RegisterProxy(tips);
    tips->SeedAllianceTip(std::map<std::string, int32_t> { { first, 3 }, { rest.substr(0, 8), -2 } });
    fuzz::Check(tips->tipsDic.size() == 5, "a counter kind was added");

    Settings::SetServerTime(1'700'000'000);
    ZRServer::ApiAllianceGiftVO gift;
    boost::system::error_code error;
    gift.gift_content = boost::json::parse(rest, error);
    gift.status = 2;
    const ZRView::AllianceGiftVO::GiftItem item(gift);
    (void)item.Desc();
    (void)item.GetRwardIco();
    (void)item.IsExpired();
    facade.RemoveAllProxy();
    return 0;
}
