#pragma once
// A game configuration that prices each kind in gold per unit as a test sets it, with the
// usual gold formula.
#include "core/services/IGameConfigGDS.h"
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace gametest {

struct GoldPrices final : IGameConfigGDS {
    using Units = std::map<std::string, float, std::less<>>;
    explicit GoldPrices(Units units) : perUnit(std::move(units)) { }
    Units perUnit;
    int32_t chat_wait_time() override { return 0; }
    int32_t gold_formula_first() override { return 190; }
    float gold_formula_second() override { return -0.16f; }
    int32_t gold_formula_percent_limit() override { return 40; }
    std::optional<float> TimeResGold(std::string_view name) override
    {
        const auto it = perUnit.find(name);
        return it == perUnit.end() ? std::nullopt : std::optional<float>(it->second);
    }
};

}
