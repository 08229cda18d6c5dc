/*
 * Checks signed purchase receipts against a list of packs and keeps the balances that purchases
 * change. Load reads the fixture texts and resets the state, then AddPacksOf adds packs and extra
 * gold from further lists; the other order would lose the extra gold and the added packs. Verify
 * checks a receipt, adds the gold, has GrantRewards add items and resources, and builds the reply
 * from the new totals. Packs, configuration and card times are held as JSON text, so they can be
 * pasted into a reply as they are.
 */
#include "tools/devserver/StoreWorld.h"
#include <boost/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>

namespace devserver {

namespace json = boost::json;

namespace {

std::optional<json::value> Parse(std::string_view text)
{
    boost::system::error_code ec;
    json::value v = json::parse(text, ec);
    if (ec)
        return std::nullopt;
    return v;
}

// A missing key and a value of another type both give an empty text, so one empty() test at the
// caller covers them.
std::string Text(const json::object& o, std::string_view key)
{
    const json::value* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// A missing key or a value that is no whole number gives 0, which the checks on "iap_id" reject
// along with negative ids.
int64_t Int(const json::object& o, std::string_view key)
{
    const json::value* v = o.if_contains(key);
    if (!v)
        return 0;
    if (v->is_int64())
        return v->as_int64();
    // Boost.JSON parses a number as uint64 only when it is past the int64 range, so the cast gives
    // a negative value here.
    if (v->is_uint64())
        return static_cast<int64_t>(v->as_uint64());
    return 0;
}

// The result is lower-case hexadecimal, 64 characters for SHA-256. Verify compares it byte for
// byte, so a receipt with upper-case digits does not match.
std::string Signature(const std::string& key, const std::string& message)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest,
        &length);
    std::string hex;
    // Two digits and the NUL that snprintf adds.
    char byte[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", digest[i]);
        hex += byte;
    }
    return hex;
}

// An ordinary result code (type 1), which the client shows the player.
std::string Error(int32_t errorNo, const std::string& message)
{
    // The message goes in without escaping, so it must hold no quote or backslash; the callers
    // pass fixed texts.
    return R"({"error_no":)" + std::to_string(errorNo) + R"(,"error_msg":")" + message + R"(","error_type":1})";
}

}

namespace {
// The order is shared: card i belongs to "iap_type" 4 + i, to DAYS[i] in Verify and to the slots
// 2i (draw) and 2i + 1 (end) of m_cards.
constexpr std::array<std::string_view, 4> CARDS { "weekly", "monthly", "quarterly", "yearly" };
// The resources of a reward entry of kind 2 by id (1 to 5); id 6 is the gold.
constexpr std::array<std::string_view, 5> RESOURCES { "food", "wood", "stone", "ore", "silver" };
constexpr int64_t GOLD = 6;
}

bool StoreWorld::Load(std::string_view storeJson, std::string_view playerJson, std::string_view packListJson, std::string_view itemsJson,
    std::string& error)
{
    auto store = Parse(storeJson);
    auto player = Parse(playerJson);
    // An empty text stands for an empty object, since the parser would reject it. A pack list that
    // does not parse is tolerated and leaves the card times at "0"; the items reply must be an
    // object.
    auto packList = Parse(packListJson.empty() ? std::string_view("{}") : packListJson);
    auto itemsReply = Parse(itemsJson.empty() ? std::string_view("{}") : itemsJson);
    if (!store || !store->is_object() || !player || !player->is_object()) {
        error = "\"store\" is not an object, or the player's 13001 reply is missing";
        return false;
    }
    if (!itemsReply || !itemsReply->is_object()) {
        error = "the player's items reply (13008) is not an object";
        return false;
    }
    std::map<int64_t, int64_t> items;
    if (const json::value* held = itemsReply->as_object().if_contains("inventory"); held && held->is_object())
        for (const auto& [key, count] : held->as_object()) {
            int64_t id = 0;
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
            // An entry whose key is not wholly a positive number, or whose count is no whole
            // number, is passed over without failing the load.
            if (ec == std::errc() && end == key.data() + key.size() && id > 0 && count.is_int64())
                items[id] = count.as_int64();
        }
    const auto& s = store->as_object();
    const json::value* packs = s.if_contains("packs");
    if (Text(s, "key").empty() || !packs || !packs->is_array()) {
        error = "\"store\" needs a \"key\" text and a \"packs\" list";
        return false;
    }
    // The rows stay in a local list, since a later pack can still fail the load.
    std::vector<std::string> rows;
    for (const auto& row : packs->as_array()) {
        if (!row.is_object() || Int(row.as_object(), "iap_id") <= 0 || Text(row.as_object(), "iap_demand").empty()) {
            error = "a \"store\" pack needs an \"iap_id\" and an \"iap_demand\"";
            return false;
        }
        rows.push_back(json::serialize(row));
    }
    const auto& p = player->as_object();
    json::object config;
    config["id"] = Int(p, "player_id");
    config["name"] = Text(p, "player_name");
    // The configuration's fields the player reply carries under the same names.
    static constexpr std::array<std::string_view, 20> SHARED { "avatar", "title", "exp", "level", "power", "stamina", "stamina_update",
        "view_point", "last_view_update_time", "vip_level", "vip_exp", "vip_continu_day", "monster_level", "hero_skill_point",
        "hero_monster_point", "alliance_id", "alliance_pos", "clan_point", "fte_step", "status" };
    // A field the player reply lacks is left out of the configuration, not set to 0.
    for (auto key : SHARED)
        if (const json::value* v = p.if_contains(key))
            config[key] = *v;
    std::array<int64_t, RESOURCES.size()> resources {};
    for (size_t i = 0; i < RESOURCES.size(); ++i)
        resources[i] = Int(p, RESOURCES[i]);
    // Nothing below can fail, so the members change only after the checks have passed. Used
    // transactions and extra gold start empty again with each load.
    m_key = Text(s, "key");
    m_packs = std::move(rows);
    m_config = json::serialize(config);
    m_resources = resources;
    m_gold = Int(p, "gold");
    m_items = std::move(items);
    m_used.clear();
    m_extraGold.clear();
    for (size_t i = 0; i < CARDS.size(); ++i)
        for (size_t end = 0; end < 2; ++end) {
            // The inner loop takes the draw time, then the end time: the monthly card (i = 1)
            // fills slots 2 and 3. Serializing keeps the quotes of a text value, so the slot can
            // go into a reply unchanged.
            const std::string key = std::string(CARDS[i]) + (end ? "_card_end_time" : "_card_draw_time");
            const json::value* v = packList && packList->is_object() ? packList->as_object().if_contains(key) : nullptr;
            m_cards[i * 2 + end] = v ? json::serialize(*v) : "0";
        }
    return true;
}

size_t StoreWorld::AddPacksOf(std::string_view replyJson)
{
    auto reply = Parse(replyJson);
    const json::value* cfg = reply && reply->is_object() ? reply->as_object().if_contains("iap_cfg") : nullptr;
    if (!cfg || !cfg->is_array())
        return 0;
    // The extra gold the list shows with each of its products (the client adds it to the
    // pack's gold), paid with the pack.
    const json::value* ids = reply->as_object().if_contains("product_ids");
    const json::value* extra = reply->as_object().if_contains("extra_gold");
    // The two lists run in parallel, entry i of one belonging to entry i of the other; the shorter
    // one ends the loop. This comes before known packs are skipped, so a pack already held gets
    // its extra gold too, and a later list replaces the amount for the same id.
    if (ids && ids->is_array() && extra && extra->is_array())
        for (size_t i = 0; i < ids->as_array().size() && i < extra->as_array().size(); ++i) {
            const json::value& id = ids->as_array()[i];
            const json::value& gold = extra->as_array()[i];
            if (id.is_int64() && gold.is_int64() && gold.as_int64() > 0)
                m_extraGold[id.as_int64()] = gold.as_int64();
        }
    std::set<int64_t> known;
    for (const auto& text : m_packs)
        if (auto row = Parse(text); row && row->is_object())
            known.insert(Int(row->as_object(), "iap_id"));
    size_t added = 0;
    for (const auto& row : cfg->as_array()) {
        if (!row.is_object())
            continue;
        const int64_t id = Int(row.as_object(), "iap_id");
        // The insert into the set both tests and records the id, so a pack is skipped when it is
        // held already or when it comes twice in this list.
        if (id <= 0 || Text(row.as_object(), "iap_demand").empty() || !known.insert(id).second)
            continue;
        m_packs.push_back(json::serialize(row));
        ++added;
    }
    return added;
}

std::string StoreWorld::GrantRewards(const std::string& rewardText)
{
    // [[kind, id, amount], ...]; kind 1 is an item, kind 2 a resource or the gold; other
    // kinds are not the store's to grant.
    auto reward = Parse(rewardText);
    if (!reward || !reward->is_array())
        return {};
    json::object counts;
    for (const auto& entry : reward->as_array()) {
        const json::array* e = entry.is_array() ? &entry.as_array() : nullptr;
        // An entry of another shape is skipped, and the rest of the reward is still granted.
        if (!e || e->size() < 3 || !(*e)[0].is_int64() || !(*e)[1].is_int64() || !(*e)[2].is_int64())
            continue;
        const int64_t kind = (*e)[0].as_int64(), id = (*e)[1].as_int64(), amount = (*e)[2].as_int64();
        // The client counts in 32 bits; both terms bounded first, so the sum cannot overflow.
        constexpr int64_t MOST = std::numeric_limits<int32_t>::max();
        if (kind == 2 && amount > 0 && (id == GOLD || (id >= 1 && id <= static_cast<int64_t>(RESOURCES.size())))) {
            int64_t& held = id == GOLD ? m_gold : m_resources[static_cast<size_t>(id - 1)];
            // The sum stops at the 32-bit limit: 2147483640 held plus 100 gives 2147483647. A
            // negative balance counts as 0.
            held = std::min(std::clamp<int64_t>(held, 0, MOST) + std::min(amount, MOST), MOST);
            continue;
        }
        if (kind != 1 || id <= 0 || amount <= 0)
            continue;
        // An item not held before starts at 0 here. The push carries the new total, not the amount
        // granted: 3 held and 2 granted gives 5, and an item named twice ends with its final
        // total.
        int64_t& held = m_items[id];
        held = std::min(std::clamp<int64_t>(held, 0, MOST) + std::min(amount, MOST), MOST);
        counts[std::to_string(id)] = held;
    }
    // A reward of resources alone gives no push; Verify sends those balances in the reply body.
    return counts.empty() ? std::string() : json::serialize(json::object { { "inventory", std::move(counts) } });
}

// The checks run from the receipt's form and signature to its reuse and its pack, and no state
// changes until they have all passed. A refused receipt is therefore not marked as used.
StoreWorld::Answer StoreWorld::Verify(std::string_view argsJson, int64_t now)
{
    auto args = Parse(argsJson);
    if (!args || !args->is_object())
        return { false, Error(BAD_RECEIPT, "no receipt"), {} };
    const auto& a = args->as_object();
    auto receipt = Parse(Text(a, "receipt_data"));
    if (!receipt || !receipt->is_object())
        return { false, Error(BAD_RECEIPT, "the receipt does not read"), {} };
    const auto& r = receipt->as_object();
    const std::string product = Text(r, "product_id"), transaction = Text(r, "transaction_id");
    const std::string expected = Signature(m_key, product + "\n" + transaction);
    const std::string given = Text(r, "signature");
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both sides. The transaction id beside the receipt must also equal the signed one.
    if (product.empty() || transaction.empty() || given.size() != expected.size()
        || CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0 || Text(a, "transaction_id") != transaction)
        return { false, Error(BAD_RECEIPT, "bad receipt"), {} };
    if (m_used.count(transaction))
        return { false, Error(USED_RECEIPT, "receipt used"), {} };
    const int64_t iapId = Int(a, "iap_id");
    for (const auto& text : m_packs) {
        auto row = Parse(text);
        const auto& o = row->as_object();
        if (Int(o, "iap_id") != iapId)
            continue;
        // The first row with the requested id decides. If its product is not the one signed, the
        // search ends and the answer is WRONG_PACK.
        if (Text(o, "iap_demand") != product)
            break;
        m_used.insert(transaction);
        m_gold += Int(o, "iap_gold");
        if (auto extra = m_extraGold.find(iapId); extra != m_extraGold.end())
            m_gold += extra->second;
        // Must come before the body is built, as the body prints the resource and gold totals that
        // this call raises.
        const std::string push = GrantRewards(Text(o, "iap_reward"));
        std::string body = R"({"player_resource":{)";
        for (size_t i = 0; i < RESOURCES.size(); ++i)
            body += "\"" + std::string(RESOURCES[i]) + "\":" + std::to_string(m_resources[i]) + ",";
        body += R"("gold":)" + std::to_string(m_gold) + R"(},"player_config":)" + m_config;
        static constexpr std::array<int64_t, 4> DAYS { 7, 30, 90, 365 };
        const int64_t type = Int(o, "iap_type");
        // A card pack sets its draw time to 0 and counts its end from now: type 5 gives i = 1, so
        // m_cards[2] is "0" and m_cards[3] is now + 30 * 86400 seconds.
        if (type >= 4 && type <= 7) {
            const auto i = static_cast<size_t>(type - 4);
            m_cards[i * 2] = "0";
            m_cards[i * 2 + 1] = std::to_string(now + DAYS[i] * 86400);
        }
        // The times of all four cards go out with any pack, so those not bought keep the values
        // held.
        for (size_t i = 0; i < CARDS.size(); ++i)
            body += ",\"" + std::string(CARDS[i]) + "_card_draw_time\":" + m_cards[i * 2] + ",\"" + std::string(CARDS[i]) + "_card_end_time\":" + m_cards[i * 2 + 1];
        body += R"(,"iap_cfg":[)" + text + "]}";
        return { true, body, push };
    }
    // Reached when no pack has the id or when the pack's product differs.
    return { false, Error(WRONG_PACK, "the receipt is not for that pack"), {} };
}

}
