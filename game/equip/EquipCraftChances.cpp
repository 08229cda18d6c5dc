/*
 * Compute gives a weight to each quality from the lowest to the highest present and turns the
 * weights into shares of their sum. It works upwards, since the amount Q of a quality takes in the
 * rounded mean of the two below it. DecimalText writes each share and hands back the number as
 * shown, and the lowest quality gets what those numbers leave of 100.
 */
#include "game/equip/EquipCraftChances.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <fmt/format.h>

namespace EquipCraftChances {

namespace {

constexpr int32_t QUALITIES = 6;

bool IsQuality(int32_t q) { return q >= 1 && q <= QUALITIES; }

double RoundHalfAway(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

}

std::string DecimalText(float value, float* rounded)
{
    // The float as seven significant digits, trailing zeros dropped, as the decimal type
    // takes it; then one place at most.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
    const char* e = std::strchr(buffer, 'e');
    if (!e || !std::isfinite(value)) {
        if (rounded)
            *rounded = 0;
        return "0";
    }
    const int exponent = std::atoi(e + 1);
    const bool negative = buffer[0] == '-';
    int64_t digits = 0;
    for (const char* c = buffer; c < e; ++c)
        if (*c >= '0' && *c <= '9')
            digits = digits * 10 + (*c - '0');
    // value = digits * 10^(exponent - 6); scale = digits after the point.
    int scale = 6 - exponent;
    // 62.5 arrives as 6250000 with scale 5 and leaves as 625 with scale 1. Stopping at scale 0
    // keeps the zeros of 100 and ends the loop for a value of 0.
    while (scale > 0 && digits % 10 == 0) {
        digits /= 10;
        --scale;
    }
    if (scale > 1) {
        const int drop = scale - 1;
        // 10^19 does not fit in int64_t, and seven digits are rounded away long before that.
        if (drop > 18) {
            digits = 0;
        } else {
            int64_t divisor = 1;
            for (int i = 0; i < drop; ++i)
                divisor *= 10;
            // For 16.666666 this is (1666667 + 5000) / 10000 = 167, shown as 16.7. A zero made by
            // the rounding stays: 19.96 gives 20.0.
            digits = (digits + divisor / 2) / divisor;
        }
        scale = 1;
    }
    std::string text;
    if (scale <= 0) {
        text = std::to_string(digits);
        text.append(static_cast<size_t>(-scale), '0');
    } else {
        text = fmt::format("{}.{}", digits / 10, digits % 10);
    }
    if (negative && digits != 0)
        text.insert(text.begin(), '-');
    // Read back from the text, so that the caller sums what is shown and not the exact share.
    if (rounded)
        *rounded = std::strtof(text.c_str(), nullptr);
    return text;
}

std::array<std::string, 6> Compute(const std::vector<Material>& materials, const std::optional<LowerPiece>& lower, const IntArrays& subEquip,
    const WeightOf& weightOf, const TopWeight& topWeight)
{
    std::array<std::string, 6> labels;
    labels.fill("0%");
    int32_t lo = 0, hi = 0;
    auto present = [&](int32_t q) {
        if (!IsQuality(q))
            return;
        lo = lo == 0 ? q : std::min(lo, q);
        hi = std::max(hi, q);
    };
    // T: the type of the lowest-quality material, the lowest slot among equals.
    int32_t weightType = 0;
    int32_t weightQuality = 0;
    for (const auto& m : materials) {
        present(m.quality);
        if (IsQuality(m.quality) && (weightQuality == 0 || m.quality < weightQuality)) {
            weightQuality = m.quality;
            weightType = m.type;
        }
    }
    if (lower)
        present(lower->quality);
    if (lo == 0)
        return labels;
    const int32_t R = hi - lo + 1;

    std::array<double, QUALITIES + 1> W {};
    std::array<double, QUALITIES + 1> Q {};
    for (int32_t q = 1; q <= QUALITIES; ++q) {
        const int32_t j = q >= lo && q <= hi ? q - lo + 1 : 0;
        if (j == 0)
            continue;
        int32_t A = 0;
        double B = 0;
        // The top is tested first, so a single quality (R = 1) follows this rule and not the one
        // for the lowest. With R = 3, A is 4, 1, 4 and B is 2, 1, 4; A is never 0.
        if (j == R) {
            A = 4;
            B = 4;
        } else if (j == 1) {
            A = R + 1;
            B = A / std::pow(2.0, A - 3);
        } else {
            A = R - j;
            B = A / std::pow(2.0, A - 1);
        }
        int64_t N = 0;
        for (const auto& m : materials)
            if (m.quality == q)
                N += m.count;
        if (lower && lower->quality == q)
            for (const auto& pair : subEquip)
                if (pair.size() >= 2 && pair[0] == lower->level) {
                    N += pair[1];
                    break;
                }
        const int32_t Wt = weightOf ? weightOf(weightType, q) : 0;
        const double P = static_cast<double>(static_cast<int64_t>(R + 2 - j) * N) / A;
        double mean = 0;
        int taken = 0;
        // Through this mean a quality with no material of its own, between two that have some, can
        // still get a share.
        for (const int32_t k : { q - 2, q - 1 })
            if (k >= 1 && Q[static_cast<size_t>(k)] > 0) {
                mean += Q[static_cast<size_t>(k)];
                ++taken;
            }
        const double M = taken ? RoundHalfAway(mean / taken) : 0;
        Q[static_cast<size_t>(q)] = P + M;
        if (j == R) {
            // The top weight uses its own count N alone, without the mean from below.
            const double base = 4.0 * static_cast<double>(N) * Wt;
            W[static_cast<size_t>(q)] = topWeight ? topWeight(base) : base;
        } else {
            W[static_cast<size_t>(q)] = B * Wt * Q[static_cast<size_t>(q)];
        }
    }
    double S = 0;
    for (int32_t q = lo; q <= hi; ++q)
        S += W[static_cast<size_t>(q)];
    float U = 0;
    for (int32_t q = lo + 1; q <= hi; ++q) {
        const double w = W[static_cast<size_t>(q)];
        // If all weights are 0, so is S, and this keeps the division from being reached.
        if (!(w > 0))
            continue;
        // One material each of qualities 1 and 2, both of weight 1 and without a bonus, gives W =
        // 3 and 4: 4 / 7 shows as 57.1%, and the lowest gets 42.9%.
        const float c = static_cast<float>(w) * 100.0f / static_cast<float>(S);
        float shown = 0;
        labels[static_cast<size_t>(q - 1)] = DecimalText(c, &shown) + "%";
        U += shown;
    }
    // The higher texts round up and can pass 100 between them; the lowest is never below 0
    // (nor "-0.0").
    const float rest = 100.0f - U;
    labels[static_cast<size_t>(lo - 1)] = fmt::format("{:.1f}%", static_cast<double>(rest > 0 ? rest : 0.0f));
    return labels;
}

}
