#pragma once
#include "content/csv/ListCell.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The texts of [effect id, value] bonus lists as the equipment views show them: the
// property's name, the value with one decimal and "%" for a percent effect (even id).
// Entries with an id of 0 or below, or with fewer than two numbers, name nothing.
namespace EquipBuffText {

// Rows of (name, value text); rows of skipped entries stay empty.
using TextTable = std::vector<std::array<std::string, 2>>;

// The entry's effect id, 0 for one that names nothing.
int32_t EffectOf(const std::vector<float>& entry);
// "%" for a percent effect, else nothing.
std::string PercentMark(int32_t effect);
std::string Value(float value);
std::string Name(int32_t effect);

// n rows for n entries.
TextTable Table(const FloatArrays& buffs);
// Per entry: name + nameEnd, and value + percent mark + "\n".
std::array<std::string, 2> Columns(const FloatArrays& buffs, const std::string& nameEnd);

}
