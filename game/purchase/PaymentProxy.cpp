#include "game/purchase/PaymentProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "core/logging/ZRLog.h"
#include "core/services/IPlayerProxy.h"
#include "core/time/Settings.h"
#include "core/utils/TimeText.h"
#include "content/bundles/BundleTexture.h"
#include "engine/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include <chrono>
#include <exception>
#include "net/transport/ScreenIndicatorNotification.h"
#include "platform/IPaymentPlayerProxy.h"
#include "content/records/PaymentRecords.h"
#include "platform/facade/ZRPlatform.h"
#include <algorithm>
#include <cstddef>
#include <set>
#include "ui/frame/ZRFrameManager.h"
#include <string>
#include <vector>

void PaymentProxy::InitIAPForLogic() { ZRPlatform::Instance()->InitIAPForLogic(); }

void PaymentProxy::ShowPaymentView(int32_t type, int32_t iapClass)
{
    if (type == IAPViewTypeConstants::ANY)
        type = getTopOneFromFirstIcon() ? IAPViewTypeConstants::GIFT
            : getTopOneFromSecondIcon() ? IAPViewTypeConstants::GIFT_2
                                        : IAPViewTypeConstants::NORMAL;
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(PAYMENT_DIALOG), std::string(IAP_VIEW), std::vector<int32_t> { type, iapClass }, std::string(IAP_VIEW_STYLE));
    DefaultNotication::Send(DefaultNotication::SHOW_IAP_VIEW);
}

void PaymentProxy::showScreenIndicator()
{
    SendNotification(std::make_shared<ScreenIndicatorNotification>(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, true, false));
}

void PaymentProxy::hideScreenIndicator()
{
    SendNotification(std::make_shared<ScreenIndicatorNotification>(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR, true, false));
}

void PaymentProxy::seedTimeCardTime(int32_t weekDraw, int32_t weekEnd, int32_t monthDraw, int32_t monthEnd, int32_t quarterDraw,
    int32_t quarterEnd, int32_t yearDraw, int32_t yearEnd)
{
    weekly_card_draw_time = weekDraw;
    weekly_card_end_time = weekEnd;
    monthly_card_draw_time = monthDraw;
    monthly_card_end_time = monthEnd;
    quarterly_card_draw_time = quarterDraw;
    quarterly_card_end_time = quarterEnd;
    yearly_card_draw_time = yearDraw;
    yearly_card_end_time = yearEnd;
    DefaultNotication::Send(DefaultNotication::UPDATE_BIGSHIP_CLAIMED_STATUS);
}

bool PaymentProxy::isDayClaim(int32_t drawTime, int32_t endTime)
{
    constexpr int64_t DAY = 86400;
    const int64_t now = Settings::ServerTime();
    if (endTime == 0 || now >= endTime)
        return false;
    // In 64 bits: the server's times are outside data and may lie anywhere.
    const int64_t a = int64_t { endTime } - drawTime - 1;
    const int64_t b = int64_t { endTime } - now - 1;
    if (b >= a)
        return false;
    return a / DAY != b / DAY;
}

bool PaymentProxy::isTimeCardClaim() const { return isWeekCardClaim() || isMonthCardClaim() || isQuarterCardClaim() || isYearCardClaim(); }

bool PaymentProxy::haveActiveTimeCard() const
{
    const int32_t now = Settings::ServerTime();
    return weekly_card_end_time > now || monthly_card_end_time > now || quarterly_card_end_time > now || yearly_card_end_time > now;
}

namespace {

std::string TimeCardOpenedKey()
{
    const auto player = IPlayerProxy::Instance();
    return "TimeCardOpened_" + std::to_string(player ? player->playerId() : 0);
}

std::string ServerDay() { return Utils::formatterTimestamp(Settings::ServerTime(), "yyyy-MM-dd"); }

}

bool PaymentProxy::IsTimeCardOpenedToday() const { return engine::PlayerPrefs::GetString(TimeCardOpenedKey()) == ServerDay(); }

void PaymentProxy::OpenTimeCard()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::WEEKMONTHCARDVIEW_DIALOG), std::string(ContentID::WEEKMONTHCARDVIEW_CONTENT), {},
            std::string(WindowStyle::POP_BIG_WINDOW));
    engine::PlayerPrefs::SetString(TimeCardOpenedKey(), ServerDay());
}

engine::Color PaymentProxy::getIAPEffectColor(const std::string& picP)
{
    struct Glow {
        std::string_view name;
        int r, g, b;
    };
    static constexpr Glow GLOWS[] = { { "battle_surge", 132, 210, 226 }, { "kingdom_dev", 198, 234, 255 }, { "resource", 133, 163, 230 },
        { "christmas", 236, 115, 115 }, { "craft", 129, 139, 241 }, { "thanksgiving", 209, 66, 142 }, { "beginner", 229, 102, 205 },
        { "labour_day", 175, 70, 77 }, { "max_resource", 129, 181, 217 }, { "gold", 105, 90, 233 }, { "hero_gift", 90, 135, 239 },
        { "valentine", 214, 75, 142 } };
    for (const auto& glow : GLOWS)
        if (glow.name == picP)
            return { glow.r / 255.0f, glow.g / 255.0f, glow.b / 255.0f, 0.8f };
    return { 1, 0.92f, 0.016f, 1 };
}

namespace {

ZRClient::IapPtr TopOne(const std::vector<ZRClient::IapPtr>& list, std::string IapGDS::*picture)
{
    for (const auto& offer : list)
        if (offer && offer->_iapGds.iap_type == 1 && !(offer->_iapGds.*picture).empty())
            return offer;
    return nullptr;
}

}

ZRClient::IapPtr PaymentProxy::getTopOneFromFirstIcon() const { return TopOne(iapList, &IapGDS::iap_pic_p); }

ZRClient::IapPtr PaymentProxy::getTopOneFromSecondIcon() const { return TopOne(iapList, &IapGDS::iap_pic_e); }

void PaymentProxy::setSmallAssetBundleTexture(const std::shared_ptr<engine::UITexture>& texture, const std::string& gdsPic)
{
    if (!texture)
        return;
    texture->SetMainTexture(engine::Resources::Load<engine::Texture2D>(std::string(PLACEHOLDER_PICTURE)));
    if (gdsPic.empty())
        return;
    engine::Weak<engine::UITexture> target(texture);
    // The bundle loader refuses names that would leave the bundles.
    ZR::AssetBundles::LoadBundleTexture(gdsPic + "_s", std::string(PLACEHOLDER_PICTURE),
        [target](std::shared_ptr<engine::Texture> loaded) {
            if (auto t = target.Get())
                t->SetMainTexture(std::move(loaded));
        },
        texture.get());
}

namespace {

// Unix seconds of a [y, m, d], [h, m, s] UTC date; nothing when it is no date.
std::optional<int64_t> UtcSeconds(const std::optional<IntArrays>& date)
{
    using namespace std::chrono;
    if (!date || date->size() < 2 || (*date)[0].size() < 3 || (*date)[1].size() < 3)
        return std::nullopt;
    const auto& d = (*date)[0];
    const auto& t = (*date)[1];
    const year_month_day day { year { d[0] }, month { static_cast<unsigned>(d[1]) }, std::chrono::day { static_cast<unsigned>(d[2]) } };
    if (!day.ok() || t[0] < 0 || t[0] > 23 || t[1] < 0 || t[1] > 59 || t[2] < 0 || t[2] > 60)
        return std::nullopt;
    return sys_days { day }.time_since_epoch() / 1s + int64_t { t[0] } * 3600 + t[1] * 60 + t[2];
}

// The seconds from now (or the start, when later) to the end.
std::optional<int32_t> ToEnd(const IapGDS& row)
{
    const auto start = UtcSeconds(row.ParseStartTime());
    const auto end = UtcSeconds(row.ParseEndTime());
    if (!end || (!row.start_time.empty() && !start))
        return std::nullopt;
    const int64_t from = std::max<int64_t>(Settings::ServerTime(), start.value_or(0));
    return static_cast<int32_t>(std::clamp<int64_t>(*end - from, INT32_MIN, INT32_MAX));
}

}

int32_t PaymentProxy::toNextTime(const IapGDS& row)
{
    std::optional<int32_t> left;
    try {
        switch (row.time_type) {
        case 1:
            if (row.start_time.empty() || row.end_time.empty() || row.iap_refresh_time == 1)
                return Utils::getToNextHourSeconds();
            if (row.iap_refresh_time != 0)
                return 0;
            left = ToEnd(row);
            break;
        case 4:
            if (row.end_time.empty())
                return Utils::getToNextFiveMinutsSeconds();
            left = ToEnd(row);
            break;
        default:
            return Utils::getToNextHourSeconds();
        }
    } catch (const std::exception& e) {
        ZRLog::PrintfError(e.what());
        return 0;
    }
    if (!left) {
        ZRLog::PrintfError("offer " + std::to_string(row.iap_id) + ": its dates do not read");
        return 0;
    }
    return *left;
}

namespace {

template <typename T>
T At(const std::optional<std::vector<T>>& list, size_t i, T fallback)
{
    return list && i < list->size() ? (*list)[i] : fallback;
}

}

void PaymentProxy::seed(const std::optional<std::vector<int32_t>>& datas, const std::optional<std::vector<int32_t>>& extra_gold,
    const std::optional<std::vector<int32_t>>& bought_count, const std::vector<IapGDS>& iap_cfg, int32_t iap_class)
{
    auto& target = iap_class > 0 ? iapFunctionList : iapList;
    target.clear();
    if (!datas)
        return;
    const auto sent = [&](int32_t id) { return std::find(datas->begin(), datas->end(), id) != datas->end(); };
    std::set<int32_t> used;
    for (size_t i = 0; i < datas->size(); ++i) {
        const int32_t id = (*datas)[i];
        if (used.count(id))
            continue;
        // An id past the offers sent has nothing to show.
        if (i >= iap_cfg.size())
            break;
        const IapGDS& cfg = iap_cfg[i];
        std::optional<std::vector<IapGDS>> options;
        if (cfg.group_id < 1) {
            used.insert(id);
        } else {
            options.emplace();
            for (const auto& other : iap_cfg)
                if (other.group_id == cfg.group_id && sent(other.iap_id)) {
                    used.insert(other.iap_id);
                    options->push_back(other);
                }
        }
        target.push_back(std::make_shared<ZRClient::IapVO>(id, At(extra_gold, i, 0), At(bought_count, i, 0), cfg, -1, std::move(options)));
    }
    if (iap_cfg.size() > datas->size()) {
        iapTimeCardList.clear();
        iapTimeCardList.insert(iapTimeCardList.end(), iap_cfg.begin() + static_cast<std::ptrdiff_t>(datas->size()), iap_cfg.end());
    }
}

void PaymentProxy::seedRandom(const std::optional<std::vector<int32_t>>& datas, const std::optional<std::vector<int32_t>>& extra_gold,
    const std::vector<IapGDS>& iap_cfg, int32_t refreshTime)
{
    iapRandomList.clear();
    if (!datas)
        return;
    for (size_t i = 0; i < datas->size() && i < iap_cfg.size(); ++i)
        iapRandomList.push_back(std::make_shared<ZRClient::IapVO>((*datas)[i], At(extra_gold, i, 0), 0, iap_cfg[i], refreshTime, std::nullopt));
}

void PaymentProxy::seedDailyIapList(const std::vector<int32_t>& iap_today_counts, const std::vector<IapGDS>& iap_cfg)
{
    iapDailyList.clear();
    for (size_t i = 0; i < iap_cfg.size(); ++i) {
        const int32_t bought = i < iap_today_counts.size() ? iap_today_counts[i] : 0;
        iapDailyList.push_back(std::make_shared<ZRClient::IapVO>(iap_cfg[i].iap_id, 0, bought, iap_cfg[i], -1, std::nullopt));
    }
}

void PaymentProxy::RefreshPayment(const ZRServer::ReceivePaymentVO& receive, bool isNotify)
{
    if (auto player = IPaymentPlayerProxy::Instance()) {
        if (receive.player_resource)
            player->SeedResource(*receive.player_resource);
        if (receive.player_config)
            player->SeedConfig(*receive.player_config);
    }
    seedTimeCardTime(receive.weekly_card_draw_time, receive.weekly_card_end_time, receive.monthly_card_draw_time, receive.monthly_card_end_time,
        receive.quarterly_card_draw_time, receive.quarterly_card_end_time, receive.yearly_card_draw_time, receive.yearly_card_end_time);
    if (isNotify && receive.iap_cfg && !receive.iap_cfg->empty())
        ZRPlatform::Instance()->NotifyPaymentSuccess(receive.iap_cfg->front());
}
