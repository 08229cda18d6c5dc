#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// The world's receipt check (13200), as the game server does it for the scripted store:
// the receipt names its product and transaction, signed with the world's store key
// (HMAC-SHA256, hexadecimal, over product id "\n" transaction id). A good receipt, not
// used before, for the store product (iap_demand) of the pack iap_id gets the pack's row
// first in iap_cfg, the player's resources with the pack's gold (and the extra gold its
// list shows) and its resource rewards (iap_reward entries of kind 2) added, the player's
// configuration and, for a card pack (types 4 to 7), its card times; the pack's items
// (entries of kind 1) reach the player as the game server grants goods, in the common
// change push (code 0) with the items' new counts. Anything else gets an error.
// Main thread of the server (under its lock).
class StoreWorld final {
public:
    static constexpr int32_t VALIDATE_PAYMENT_RECEIPT = 13200;
    static constexpr int32_t COMMON_BROADCAST = 0;
    static constexpr int32_t BAD_RECEIPT = 1301;
    static constexpr int32_t USED_RECEIPT = 1302;
    static constexpr int32_t WRONG_PACK = 1303;

    // The "store" object of a fixture ({"key": text, "packs": [rows]}), the player's 13001
    // reply, the pack list's 13201 reply (the card times held so far) and the player's
    // items reply (13008: its "inventory", the counts held so far; may be empty); false
    // (and nothing kept) when they do not read.
    bool Load(std::string_view storeJson, std::string_view playerJson, std::string_view packListJson, std::string_view itemsJson,
        std::string& error);
    bool Empty() const { return m_key.empty(); }
    // The packs of a pack-list reply (its "iap_cfg") that the "store" object does not name
    // already, so that every pack the world offers can be bought; the number added. The
    // extra gold the list gives its products ("extra_gold" beside "product_ids") is kept.
    size_t AddPacksOf(std::string_view replyJson);

    struct Answer {
        bool ok { false };
        std::string body; // the reply body, or the error record
        std::string push; // the common change push that follows a good reply; empty for none
    };
    Answer Verify(std::string_view argsJson, int64_t now);

private:
    // Adds the items and resources of a pack's iap_reward to those held; the push of the
    // items' new counts, or empty when the pack gives no item.
    std::string GrantRewards(const std::string& rewardText);

    std::string m_key;
    std::vector<std::string> m_packs; // rows as JSON text
    std::string m_config;             // the player configuration as JSON text
    std::array<int64_t, 5> m_resources {}; // food, wood, stone, ore, silver
    int64_t m_gold { 0 };
    std::map<int64_t, int64_t> m_extraGold; // pack id -> the extra gold its list shows
    std::map<int64_t, int64_t> m_items; // item id -> count held
    // Draw and end time of the week, month, quarter and year card (texts: "{now}" stays).
    std::array<std::string, 8> m_cards;
    std::set<std::string> m_used;     // transaction ids
};

}
