/*
 * Implements the accessors as one lookup with typed wrappers. Find copies a row's text out of the
 * store, Value converts it and Text hands it on, both using the fallback when the store or the row
 * is missing. The macro lists then expand into one accessor body per row.
 */
#include "content/GameConfigGDS.h"
#include "content/GDSManager.h"
#include "content/csv/CsvConvert.h"
#include "content/tables/GDSError.h"
#include "core/logging/ZRLog.h"
#include <exception>
#include <stdexcept>
#include <optional>

namespace {

std::optional<std::string> Find(int32_t id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return std::nullopt;
    if (const std::string* text = gds->gameconfigGDS().Find(id))
        return *text;
    return std::nullopt;
}

// Only absence yields the fallback. A text that is there but does not convert throws, naming the
// id.
template <typename T>
T Value(int32_t id, T fallback)
{
    auto text = Find(id);
    if (!text)
        return fallback;
    T value {};
    if (const char* wanted = csv::Convert(*text, value))
        throw GDSError("GDS_gameconfig " + std::to_string(id) + ": " + csv::NotConverted(*text, wanted));
    return value;
}

std::string Text(int32_t id, const char* fallback)
{
    auto text = Find(id);
    return text ? *text : std::string(fallback);
}

}

#define ZR_GAMECONFIG_DEFINE_INT32(id, constant, accessor, fallback) \
    int32_t GameConfigGDS::accessor() { return Value<int32_t>(id, fallback); }
#define ZR_GAMECONFIG_DEFINE_INT64(id, constant, accessor, fallback) \
    int64_t GameConfigGDS::accessor() { return Value<int64_t>(id, fallback); }
#define ZR_GAMECONFIG_DEFINE_FLOAT(id, constant, accessor, fallback) \
    float GameConfigGDS::accessor() { return Value<float>(id, fallback); }
#define ZR_GAMECONFIG_DEFINE_TEXT(id, constant, accessor, fallback) \
    std::string GameConfigGDS::accessor() { return Text(id, fallback); }
ZR_GAMECONFIG_INT32(ZR_GAMECONFIG_DEFINE_INT32)
ZR_GAMECONFIG_INT64(ZR_GAMECONFIG_DEFINE_INT64)
ZR_GAMECONFIG_FLOAT(ZR_GAMECONFIG_DEFINE_FLOAT)
ZR_GAMECONFIG_TEXT(ZR_GAMECONFIG_DEFINE_TEXT)
#undef ZR_GAMECONFIG_DEFINE_INT32
#undef ZR_GAMECONFIG_DEFINE_INT64
#undef ZR_GAMECONFIG_DEFINE_FLOAT
#undef ZR_GAMECONFIG_DEFINE_TEXT

IntArray GameConfigGDS::wish_tree_ratio()
{
    auto text = Find(WISH_TREE_RATIO);
    if (!text)
        return IntArray(5, 1);
    return csv::ReadJsonIntArray(*text, "GDS_gameconfig " + std::to_string(WISH_TREE_RATIO));
}

bool GameConfigGDS::is_random_gift()
{
    // Read outside the try, so a text that does not convert throws to the caller, while a castle
    // level that cannot be read is only logged.
    const int32_t value = Value<int32_t>(RANDOM_IAP_IS_OPEN, 0);
    int32_t level = 0;
    try {
        if (!castleLevel)
            throw std::runtime_error("the city is not loaded");
        level = castleLevel();
    } catch (const std::exception& e) {
        ZRLog::Printf(e.what());
        level = 0;
    }
    // Strictly above: with the value 5, level 6 gives true and level 5 false. An unreadable level
    // counts as 0, which against the default 0 gives false.
    return level > value;
}

bool GameConfigGDS::daily_iap_switch()
{
    return Value<int32_t>(DAILY_IAP_SWITCH, 0) == 1;
}
