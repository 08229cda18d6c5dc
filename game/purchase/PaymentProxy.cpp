/*
 * Keeps the pack lists and card times the server sends and answers the purchase views' questions
 * about them: which packs a page holds, how long an offer lasts, whether a card can be claimed.
 * Seeding comes first: seed, seedRandom and seedDailyIapList refill the lists, and the page
 * getters filter iapList anew on each call. Card times arrive through seedTimeCardTime, which
 * RefreshPayment also calls with a purchase's answer. Prices and purchases go on to the platform
 * facade, while pictures load from the bundles into weakly held textures.
 */
#include "game/purchase/PaymentProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "core/logging/ZRLog.h"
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
#include "content/resources/ResourceManager.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/TutorialProxy.h"
#include "net/transport/NetIndicatorManager.h"
#include "content/records/PaymentRecords.h"
#include "platform/facade/ZRPlatform.h"
#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <set>
#include "ui/frame/ZRFrameManager.h"
#include <string>
#include <vector>

void PaymentProxy::InitIAPForLogic() { ZRPlatform::Instance()->InitIAPForLogic(); }
bool PaymentProxy::isIAPInitialized() { return ZRPlatform::Instance()->isIAPInitialized(); }
std::string PaymentProxy::localizedPriceString(const std::string& productID) { return ZRPlatform::Instance()->localizedPriceString(productID); }
std::string PaymentProxy::originalPriceString(const std::string& productID, float percent)
{
    return ZRPlatform::Instance()->originalPriceString(productID, percent);
}
void PaymentProxy::BuyProductID(const std::string& productID, int32_t iap_id, const ZRClient::IapPtr& iapVO)
{
    ZRPlatform::Instance()->BuyProductID(productID, iap_id, iapVO);
}

std::string PaymentProxy::getPrefabProductID(ZRClient::IapVO& iapVO) { return getPrefabProductID(iapVO.IapGDS()); }
std::string PaymentProxy::getPrefabProductID(const IapGDS& iapGDS) { return getPrefabProductID(iapGDS.iap_demand); }
std::string PaymentProxy::getPrefabProductID(const std::string& productID) { return ZRPlatform::Instance()->GetProductID(productID); }

void PaymentProxy::ShowPaymentView(int32_t type, int32_t iapClass)
{
    // ANY is settled before the dialog opens, so the view receives a concrete page. With packs for
    // the second icon and none for the first, type 0 becomes GIFT_2, which is 2; with neither it
    // becomes NORMAL, 3.
    if (type == IAPViewTypeConstants::ANY)
        type = getTopOneFromFirstIcon() ? IAPViewTypeConstants::GIFT
            : getTopOneFromSecondIcon() ? IAPViewTypeConstants::GIFT_2
                                        : IAPViewTypeConstants::NORMAL;
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(PAYMENT_DIALOG), std::string(IAP_VIEW), std::vector<int32_t> { type, iapClass }, std::string(IAP_VIEW_STYLE));
    DefaultNotication::Send(DefaultNotication::SHOW_IAP_VIEW);
}

void PaymentProxy::OpenDragonGift(std::any data)
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::DRAGON_SEVENDAYS_LOGIN_DIALOG), std::string(ContentID::DRAGON_SEVENDAYS_LOGIN_CONTENT), std::move(data),
            std::string(WindowStyle::POP_WINDOW));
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
    // Sent last, so that a listener that reads the card fields or asks isTimeCardClaim sees the
    // new times of all four cards and no mixture.
    DefaultNotication::Send(DefaultNotication::UPDATE_BIGSHIP_CLAIMED_STATUS);
}

// Numbers the days in steps of 86400 seconds back from the end time and compares the last claim's
// day with the current one. With an end of 864000 and a claim at 100000, a is 763999, day 8. At
// 172799 b is 691200, still day 8, so nothing can be claimed; at 172800 b is 691199, day 7, and
// the claim opens.
bool PaymentProxy::isDayClaim(int32_t drawTime, int32_t endTime)
{
    constexpr int64_t DAY = 86400;
    const int64_t now = Settings::ServerTime();
    // Past this check b cannot be negative, so the divisions below do not depend on how a negative
    // quotient rounds.
    if (endTime == 0 || now >= endTime)
        return false;
    // In 64 bits: the server's times are outside data and may lie anywhere.
    const int64_t a = int64_t { endTime } - drawTime - 1;
    // The 1 taken off puts the exact boundary into the later day; without it a claim would open
    // one second late.
    const int64_t b = int64_t { endTime } - now - 1;
    // A server time at or before the last claim gives no claim, even when the two lie in different
    // days.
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

std::string PaymentProxy::GetTimeCardPlayerPrefsKey()
{
    const auto player = PlayerProxy::Instance();
    return "ORBIT_QVRMonthCardShow" + std::to_string(player ? player->playerId() : 0);
}

std::string PaymentProxy::Today2String()
{
    using namespace std::chrono;
    const sys_seconds now { seconds { Settings::ServerTime() } };
    // floor goes to the earlier day, also for times before 1970. Days count from 1: 14 February is
    // 44 days after 1 January and gives 45.
    const sys_days day = floor<days>(now);
    const year_month_day date { day };
    const auto dayOfYear = (day - sys_days { date.year() / January / 1 }).count() + 1;
    return std::to_string(static_cast<int>(date.year())) + "_" + std::to_string(dayOfYear);
}

bool PaymentProxy::IsTimeCardOpenedToday() const { return engine::PlayerPrefs::GetString(GetTimeCardPlayerPrefsKey(), "") == Today2String(); }

void PaymentProxy::OpenTimeCard()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::WEEKMONTHCARDVIEW_DIALOG), std::string(ContentID::WEEKMONTHCARDVIEW_CONTENT), {},
            std::string(WindowStyle::POP_BIG_WINDOW));
    // Stored under the key IsTimeCardOpenedToday reads and in the same format. As it names the
    // day, the mark lapses at the next UTC midnight without being cleared.
    engine::PlayerPrefs::SetString(GetTimeCardPlayerPrefsKey(), Today2String());
    if (auto tutorial = TutorialProxy::Instance())
        tutorial->StopCurrentTask();
}

const IapGDS* PaymentProxy::CardRow(int32_t type) const
{
    // The pointer leads into iapTimeCardList and holds only until that list changes: seed clears
    // it when new card rows arrive. Look the row up again rather than keep it.
    for (const auto& row : iapTimeCardList)
        if (row.iap_type == type)
            return &row;
    return nullptr;
}

int32_t PaymentProxy::getRemainDays(int32_t endTime)
{
    constexpr int64_t DAY = 86400;
    const int64_t d = int64_t { endTime } - Settings::ServerTime();
    // A started day is rounded up: 86401 seconds left give 2 days, 86400 give 1.
    return static_cast<int32_t>(d / DAY + (d % DAY != 0 ? 1 : 0));
}

int32_t PaymentProxy::getNextSeconds()
{
    constexpr int64_t DAY = 86400;
    const int64_t now = Settings::ServerTime();
    // The second remainder keeps this within 0 to 86399 for a negative time too, since % takes the
    // sign of its left side. At midnight itself it is 0, and the result is then a full 86400.
    const int64_t intoDay = ((now % DAY) + DAY) % DAY;
    return static_cast<int32_t>(DAY - intoDay);
}

engine::Color PaymentProxy::getIAPEffectColor(const std::string& picP)
{
    struct Glow {
        std::string_view name;
        int r, g, b;
    };
    // Channels are written as 0 to 255 and scaled below, so 132 becomes about 0.52. A name must
    // match in full.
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

// Keeps the list's order and shares the packs rather than copying them. A null entry is dropped
// before its row is read.
template <typename Test>
std::vector<ZRClient::IapPtr> Filter(const std::vector<ZRClient::IapPtr>& list, Test test)
{
    std::vector<ZRClient::IapPtr> out;
    for (const auto& offer : list)
        if (offer && test(offer->IapGDS()))
            out.push_back(offer);
    return out;
}

}

std::vector<ZRClient::IapPtr> PaymentProxy::getIapList(int32_t type) const
{
    switch (type) {
    case IAPViewTypeConstants::GIFT:
        return getFirstIconList();
    case IAPViewTypeConstants::GIFT_2:
        return getSecondIconList();
    case IAPViewTypeConstants::FUNCTION:
        return iapFunctionList;
    default:
        return getIapNormalList();
    }
}

std::vector<ZRClient::IapPtr> PaymentProxy::getFirstIconList() const
{
    return Filter(iapList, [](const IapGDS& row) { return row.iap_type == 1 && !row.iap_pic_p.empty(); });
}

std::vector<ZRClient::IapPtr> PaymentProxy::getSecondIconList() const
{
    return Filter(iapList, [](const IapGDS& row) { return row.iap_type == 1 && !row.iap_pic_e.empty(); });
}

std::vector<ZRClient::IapPtr> PaymentProxy::getIapNormalList() const
{
    return Filter(iapList, [](const IapGDS& row) { return row.iap_type == 2 || row.iap_type == 3; });
}

std::vector<ZRClient::IapPtr> PaymentProxy::getDragonIapList() const
{
    return Filter(iapList, [](const IapGDS& row) { return row.iap_type == 9; });
}

ZRClient::IapPtr PaymentProxy::getTopOneFromFirstIcon() const
{
    auto list = getFirstIconList();
    return list.empty() ? nullptr : list.front();
}

ZRClient::IapPtr PaymentProxy::getTopOneFromSecondIcon() const
{
    auto list = getSecondIconList();
    return list.empty() ? nullptr : list.front();
}

std::string PaymentProxy::getIapPic(int32_t type, const ZRClient::IapPtr& iapVO)
{
    if (!iapVO)
        return "";
    const IapGDS& row = iapVO->IapGDS();
    return type == IAPViewTypeConstants::GIFT_2 ? row.iap_pic_e : row.iap_pic_p;
}

void PaymentProxy::setLargeAssetBundleTexture(
    const std::shared_ptr<engine::SceneObject>& obj, const std::shared_ptr<engine::UITexture>& texture, const std::string& gdsPic)
{
    // A pack without a picture loads nothing, so a waiting indicator would never hide.
    if (gdsPic.empty())
        return;
    // Shown before the load is asked for, because the load's callback hides it by name. The name
    // must stay gdsPic plus "_l", as setAssetBundleTexture builds it, or the indicator would stay
    // up. Without obj the picture loads with no indicator.
    if (obj) {
        auto vo = std::make_shared<NetIndicatorVO>();
        vo->trigger = engine::Weak<engine::SceneObject>(obj->Find("indicator"));
        vo->POS = INDICATOR_POS::CUSTOM;
        vo->Mask = false;
        vo->isCollider = false;
        NetIndicatorManager::Instance().ShowIndicator(gdsPic + "_l", vo);
    }
    setAssetBundleTexture(obj, texture, gdsPic, "_l");
}

void PaymentProxy::setMiddleAssetBundleTexture(
    const std::shared_ptr<engine::SceneObject>& obj, const std::shared_ptr<engine::UITexture>& texture, const std::string& gdsPic)
{
    setAssetBundleTexture(obj, texture, gdsPic, "_m");
}

void PaymentProxy::setAssetBundleTexture(const std::shared_ptr<engine::SceneObject>& obj, const std::shared_ptr<engine::UITexture>& texture,
    const std::string& gdsPic, const std::string& ext)
{
    if (gdsPic.empty())
        return;
    const std::string name = gdsPic + ext;
    // Held weakly, as the load may end after the view has gone; the callback then finds no texture
    // and drops the picture.
    engine::Weak<engine::UITexture> target(texture);
    // The bundle loader refuses names that would leave the bundles.
    ResourceManager::Instance().getBundleAssets(obj, name, typeid(engine::Texture2D), [target, name](const ZR::AssetBundles::AssetObject& asset) {
        // Hidden before the result is looked at, so that a failed load ends the waiting too.
        NetIndicatorManager::Instance().HideIndicator(name);
        auto loaded = asset.As<engine::Texture2D>();
        if (!loaded) {
            // A picture the content does not bring leaves the texture as it was: worth a note, not the
            // fatal-error alert a development build opens on every error line.
            ZRLog::PrintfWarning("Load asset: " + name + " failed!");
            return;
        }
        if (auto t = target.Get())
            t->SetMainTexture(std::move(loaded));
    });
}

void PaymentProxy::setSmallAssetBundleTexture(const std::shared_ptr<engine::UITexture>& texture, const std::string& gdsPic)
{
    if (!texture)
        return;
    // Set before the name is checked, so that a reused texture shows the placeholder, not the
    // former pack's picture, when the new pack has none.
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
    // ok() turns down days the calendar lacks, such as 30 February. Second 60 is let through, as
    // in a leap second, and counts as the next minute's first.
    if (!day.ok() || t[0] < 0 || t[0] > 23 || t[1] < 0 || t[1] > 59 || t[2] < 0 || t[2] > 60)
        return std::nullopt;
    // [1970, 1, 2], [1, 0, 30] gives 86400 + 3600 + 30 = 90030.
    return sys_days { day }.time_since_epoch() / 1s + int64_t { t[0] } * 3600 + t[1] * 60 + t[2];
}

// E - clamp(now, S, E); nothing when the window does not read. An empty start (a type-4
// pack's) bounds nothing.
std::optional<int32_t> WindowLeft(const IapGDS& row)
{
    const auto end = UtcSeconds(row.ParseEndTime());
    const auto start = row.start_time.empty() ? std::optional<int64_t>(INT64_MIN) : UtcSeconds(row.ParseStartTime());
    // The order check also guards the clamp below, which is undefined when its lower bound exceeds
    // the upper.
    if (!start || !end || *start > *end)
        return std::nullopt;
    // With a window from 1000 to 5000, a server time of 400 is raised to 1000 and leaves 4000;
    // 4200 leaves 800; 9000 is cut to 5000 and leaves 0.
    const int64_t now = std::clamp<int64_t>(Settings::ServerTime(), *start, *end);
    return static_cast<int32_t>(std::clamp<int64_t>(*end - now, INT32_MIN, INT32_MAX));
}

}

int32_t PaymentProxy::getNextTime(const IapGDS& row)
{
    std::optional<int32_t> left;
    // An exception thrown while the dates are read ends here as a logged 0 and does not reach the
    // view that asked.
    try {
        left = WindowLeft(row);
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

// Type 1 follows its own window only with both dates present and a refresh value of 0. A missing
// date or a refresh value of 1 takes the hour countdown, and other values give 0. Type 4 needs
// just an end date, since WindowLeft accepts an empty start.
int32_t PaymentProxy::toNextTime(const IapGDS& row)
{
    switch (row.time_type) {
    case 1:
        if (row.start_time.empty() || row.end_time.empty() || row.iap_refresh_time == 1)
            return Utils::getToNextHourSeconds();
        return row.iap_refresh_time == 0 ? getNextTime(row) : 0;
    case 4:
        return row.end_time.empty() ? Utils::getToNextFiveMinutsSeconds() : getNextTime(row);
    default:
        return Utils::getToNextHourSeconds();
    }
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
    // A class above 0 refills the function list and leaves the shop packs alone. The chosen list
    // is cleared before datas is checked, so an answer without ids empties it but keeps the card
    // rows.
    auto& target = iap_class > 0 ? iapFunctionList : iapList;
    target.clear();
    if (!datas)
        return;
    const auto sent = [&](int32_t id) { return std::find(datas->begin(), datas->end(), id) != datas->end(); };
    std::set<int32_t> used;
    for (size_t i = 0; i < datas->size(); ++i) {
        const int32_t id = (*datas)[i];
        // An id already placed, as a repeat or as an option of an earlier group, makes no second
        // pack.
        if (used.count(id))
            continue;
        if (i >= iap_cfg.size()) {
            // Every later position lacks one too: one line for all.
            ZRLog::PrintfError("offer list: " + std::to_string(datas->size() - i) + " packs from position " + std::to_string(i) + " have no configuration, skipped");
            break;
        }
        const IapGDS& cfg = iap_cfg[i];
        std::optional<std::vector<IapGDS>> options;
        if (cfg.group_id < 1) {
            used.insert(id);
        } else {
            // With ids 11, 12, 13 in groups 0, 5, 5, id 11 becomes a pack without options, id 12 a
            // pack with rows 12 and 13, and id 13 is then skipped.
            options.emplace();
            for (const auto& other : iap_cfg)
                if (other.group_id == cfg.group_id && sent(other.iap_id)) {
                    used.insert(other.iap_id);
                    options->push_back(other);
                }
        }
        // The parallel lists are read at i, not at the pack's place in target, since a skipped id
        // still takes up a position. The -1 stands where seedRandom passes its refresh time.
        target.push_back(std::make_shared<ZRClient::IapVO>(id, At(extra_gold, i, 0), At(bought_count, i, 0), cfg, -1, std::move(options)));
    }
    // Five configurations for three ids leave the rows at 3 and 4 as card offers. With no surplus
    // the earlier card rows stay, so a list sent without cards does not wipe them.
    if (iap_cfg.size() > datas->size()) {
        iapTimeCardList.clear();
        iapTimeCardList.insert(iapTimeCardList.end(), iap_cfg.begin() + static_cast<std::ptrdiff_t>(datas->size()), iap_cfg.end());
    }
}

void PaymentProxy::seedRandom(const std::optional<std::vector<int32_t>>& datas, const std::optional<std::vector<int32_t>>& extra_gold,
    const std::vector<IapGDS>& iap_cfg, int32_t refreshTime)
{
    // Unlike in seed, repeated ids are kept and groups are not gathered: a position with a
    // configuration makes one pack, with a bought count of 0.
    iapRandomList.clear();
    if (!datas)
        return;
    for (size_t i = 0; i < datas->size(); ++i) {
        if (i >= iap_cfg.size()) {
            ZRLog::PrintfError("random packs: " + std::to_string(datas->size() - i) + " packs from position " + std::to_string(i) + " have no configuration, skipped");
            break;
        }
        iapRandomList.push_back(std::make_shared<ZRClient::IapVO>((*datas)[i], At(extra_gold, i, 0), 0, iap_cfg[i], refreshTime, std::nullopt));
    }
}

void PaymentProxy::seedDailyIapList(const std::vector<int32_t>& iap_today_counts, const std::vector<IapGDS>& iap_cfg)
{
    iapDailyList.clear();
    // The configurations lead here, not a list of ids: the id comes from the row, and a count
    // missing at the end reads as 0.
    for (size_t i = 0; i < iap_cfg.size(); ++i) {
        const int32_t bought = i < iap_today_counts.size() ? iap_today_counts[i] : 0;
        iapDailyList.push_back(std::make_shared<ZRClient::IapVO>(iap_cfg[i].iap_id, 0, bought, iap_cfg[i], -1, std::nullopt));
    }
}

void PaymentProxy::RefreshPayment(const ZRServer::ReceivePaymentVO& receive, bool isNotify)
{
    if (auto player = PlayerProxy::Instance()) {
        if (receive.player_resource)
            player->SeedResource(*receive.player_resource);
        if (receive.player_config)
            player->SeedConfig(*receive.player_config);
    }
    seedTimeCardTime(receive.weekly_card_draw_time, receive.weekly_card_end_time, receive.monthly_card_draw_time, receive.monthly_card_end_time,
        receive.quarterly_card_draw_time, receive.quarterly_card_end_time, receive.yearly_card_draw_time, receive.yearly_card_end_time);
    // Reported once the player data and card times are in place. Just the first row is passed on;
    // an answer without rows reports nothing.
    if (isNotify && receive.iap_cfg && !receive.iap_cfg->empty())
        ZRPlatform::Instance()->NotifyPaymentSuccess(receive.iap_cfg->front());
}
