#pragma once
#include "core/json/JsonUtil.h"
#include "engine/platform/PlayerPrefs.h"
#include <optional>
#include <string>
#include <string_view>

// Whole records kept in the preference store as JSON text.
class ZRDataBase final {
public:
    template <typename T>
    static void Save(std::string_view key, const T& value)
    {
        engine::PlayerPrefs::SetString(key, JsonUtil::ToJson(value));
    }

    // Nothing when the key is absent or its text does not read as a T.
    template <typename T>
    static std::optional<T> Get(std::string_view key)
    {
        if (!engine::PlayerPrefs::HasKey(key))
            return std::nullopt;
        return JsonUtil::ToObject<T>(engine::PlayerPrefs::GetString(key), "preference " + std::string(key));
    }
};
