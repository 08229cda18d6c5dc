#pragma once
#include "content/GDSManager.h"
#include "content/csv/CsvConvert.h"
#include "core/logging/ZRLog.h"
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

// A value of the game configuration that a feature reads by id with its own default: none
// when the store or the row is missing or blank, or the text does not read (logged for reader).
template <typename T>
std::optional<T> GameConfigValue(int32_t key, std::string_view reader)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return std::nullopt;
    try {
        const std::string* text = gds->gameconfigGDS().Find(key);
        T value {};
        if (!text || text->empty())
            return std::nullopt;
        if (const char* wanted = csv::Convert(*text, value)) {
            ZRLog::PrintfWarning(std::string(reader) + ": game configuration " + std::to_string(key) + ": " + csv::NotConverted(*text, wanted));
            return std::nullopt;
        }
        return value;
    } catch (const std::exception& e) {
        ZRLog::PrintfWarning(std::string(reader) + ": game configuration " + std::to_string(key) + ": " + e.what());
        return std::nullopt;
    }
}

// A configuration accessor's value, or the built-in default when the text there does not
// convert (logged for reader): values that timers read must not stop on a bad row.
template <typename T>
T GameConfigOr(T (*read)(), T fallback, std::string_view reader, std::string_view what)
{
    try {
        return read();
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string(reader) + ": configuration " + std::string(what) + ": " + e.what());
    }
    return fallback;
}
