#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The game configuration and the gold price table (GameConfigGDS and
// GDSManager.timeResGoldGDS, content) as the chat texts and gold prices (core/text,
// core/reward) read them, installed as Service<IGameConfigGDS>. Absent: the built-in
// defaults and no price rows.
class IGameConfigGDS {
public:
    virtual ~IGameConfigGDS() = default;
    // Key 104020, seconds; 5 when the key is absent.
    virtual int32_t chat_wait_time() = 0;
    // Keys 130001 (190), 130002 (-0.16) and 130003 (40).
    virtual int32_t gold_formula_first() = 0;
    virtual float gold_formula_second() = 0;
    virtual int32_t gold_formula_percent_limit() = 0;
    // BEGOLD of the first TimeResGoldGDS row whose NAME is `name`; nothing without one.
    virtual std::optional<float> TimeResGold(std::string_view name) = 0;
};
