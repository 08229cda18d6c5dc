#pragma once
#include <cstdint>
#include <memory>

struct EquipClassGDS;
struct EquipGDS;
struct EquipGemGDS;
struct EquipSetGDS;

// The first row of an equipment id, a class, a set row id and a gem item id; null when
// the table lacks it or cannot be read (logged).
namespace EquipRows {

std::shared_ptr<EquipGDS> Equip(int32_t equipId);
std::shared_ptr<EquipClassGDS> Class(int32_t equipClass);
std::shared_ptr<EquipSetGDS> Set(int32_t setId);
std::shared_ptr<EquipGemGDS> Gem(int32_t itemId);

}
