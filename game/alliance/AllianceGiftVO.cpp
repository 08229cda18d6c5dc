/*
 * Turns a server gift record into a GiftItem and works out what the gift list shows of it, along
 * with the alliance's gift level and points. A gift copies its fields and finds its item once, at
 * construction, while level and points are read anew from AllianceProxy and GDSManager at each
 * call. The rewards stay as raw JSON, which Desc and GetRwardIco parse through IntegerLists
 * whenever they are asked.
 */
#include "game/alliance/AllianceGiftVO.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/reward/RewardParseData.h"
#include "core/time/Settings.h"
#include "game/alliance/AllianceProxy.h"
#include "game/items/ItemProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include <boost/json.hpp>
#include <optional>
#include <utility>

namespace ZRView {

namespace {

// All or nothing: one entry that is no array, or one number that is a fraction or outside int32,
// gives nullopt. An empty list is valid, so a caller must still test for empty before using the
// first entry.
std::optional<std::vector<std::vector<int32_t>>> IntegerLists(const boost::json::value& content)
{
    const auto* list = content.if_array();
    if (!list)
        return std::nullopt;
    std::vector<std::vector<int32_t>> entries;
    entries.reserve(list->size());
    for (const auto& entry : *list) {
        const auto* numbers = entry.if_array();
        if (!numbers)
            return std::nullopt;
        std::vector<int32_t> values;
        values.reserve(numbers->size());
        for (const auto& n : *numbers) {
            // The range is tested before the cast, so 2147483648 is refused instead of wrapping to
            // a negative number.
            if (n.is_int64() && std::in_range<int32_t>(n.get_int64()))
                values.push_back(static_cast<int32_t>(n.get_int64()));
            else if (n.is_uint64() && std::in_range<int32_t>(n.get_uint64()))
                values.push_back(static_cast<int32_t>(n.get_uint64()));
            else
                return std::nullopt;
        }
        entries.push_back(std::move(values));
    }
    return entries;
}

std::string RewardName(int32_t type, int32_t id) { return Utils::getRewardParseData(type, id, 0).name.value_or(std::string()); }

}

AllianceGiftVO::GiftItem::GiftItem(const ZRServer::ApiAllianceGiftVO& gift)
    : create_time(gift.create_time), end_time(gift.end_time), gift_content(gift.gift_content), gift_id(gift.gift_id), id(gift.id),
      player_id(gift.player_id), status(gift.status)
{
    if (auto items = ItemProxy::Instance())
        item = items->getGdsItemRecord(gift_id);
    // A gift built from a record thus has an item even when the lookup finds none. A
    // default-constructed GiftItem has a null one, which is why ItemName and SetItemIco test it.
    if (!item)
        item = std::make_shared<ZRClient::ItemVO>(gift_id, 0);
}

bool AllianceGiftVO::GiftItem::IsExpired() const { return end_time < Settings::ServerTime() && status == NOT_OPENED; }

// Negative once the end has passed: with end_time 100 and server time 103 it gives -3.
int32_t AllianceGiftVO::GiftItem::leftTime() const { return end_time - Settings::ServerTime(); }

std::string AllianceGiftVO::GiftItem::ItemName() const { return item ? item->name() : std::string(); }

std::string AllianceGiftVO::GiftItem::Desc() const
{
    const auto entries = IntegerLists(gift_content);
    if (!entries)
        return {};
    std::string text;
    for (const auto& entry : *entries) {
        // An entry is read as type, id and count; a shorter one is skipped and further numbers are
        // ignored.
        if (entry.size() < 3)
            continue;
        const int32_t type = entry[0], rewardId = entry[1], count = entry[2];
        // [1, 5, 2] becomes "2 X " and the name, [3, 5, 200] becomes "+200 " and the name. Each
        // line ends in a line break, the last one too, and other types add nothing.
        switch (type) {
        case 1: text += std::to_string(count) + " X " + RewardName(type, rewardId) + "\n"; break;
        case 2:
        case 3:
        case 4: text += "+" + std::to_string(count) + " " + RewardName(type, rewardId) + "\n"; break;
        default: break;
        }
    }
    return text;
}

RewardParseData AllianceGiftVO::GiftItem::GetRwardIco() const
{
    const auto entries = IntegerLists(gift_content);
    // Type and id are enough here, so [1, 5] has a picture although Desc gives it no line.
    if (entries && !entries->empty() && entries->front().size() >= 2)
        return Utils::getRewardParseData(entries->front()[0], entries->front()[1], 0);
    return Utils::getRewardParseData(0, 0, 0);
}

void AllianceGiftVO::GiftItem::SetItemIco(std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner) const
{
    // Without an item the callback is not called, so a caller must not wait for it.
    if (item)
        Utils::LoadRewardTexture(1, std::any(item->getIcoPath()), std::move(callback), owner);
}

int32_t AllianceGiftVO::MaxLevel() const
{
    auto gds = GDSManager::Instance();
    // The row count stands for the highest level, which holds while the table has one row a level,
    // counted from 1.
    return gds ? static_cast<int32_t>(gds->allianceGiftLevelGDS().size()) : 0;
}

int32_t AllianceGiftVO::Level() const
{
    auto alliances = AllianceProxy::Instance();
    const int32_t level = alliances ? alliances->alliance->gift_level : 0;
    // Without an AllianceProxy the level is 1 as well, so TotalPoint looks for the row of level 1,
    // not 0.
    return level < 2 ? 1 : level;
}

int32_t AllianceGiftVO::currentPoint() const
{
    auto alliances = AllianceProxy::Instance();
    return alliances ? alliances->alliance->gift_exp : 0;
}

int32_t AllianceGiftVO::TotalPoint() const
{
    const int32_t level = Level();
    if (auto gds = GDSManager::Instance())
        for (const auto& row : gds->allianceGiftLevelGDS())
            if (row && row->ALLIANCE_GIFTLV == level)
                return row->END_POINT;
    // Reached when GDSManager is absent as well as when no row matches.
    ZRLog::PrintfError("alliance gift: no gift level row for level " + std::to_string(level));
    return 0;
}

// Expiry follows the server clock, so the answer can turn true without new data from the server.
bool AllianceGiftVO::haveClear() const
{
    for (const auto& gift : items)
        if (gift.IsExpired() || gift.HaveOpen())
            return true;
    return false;
}

}
