#pragma once
#include <cstdint>
#include <memory>

struct EquipClassGDS;
struct EquipGDS;

// The first row of an equipment id and of a class; null when the table lacks it or cannot
// be read (logged).
namespace EquipRows {

std::shared_ptr<EquipGDS> Equip(int32_t equipId);
std::shared_ptr<EquipClassGDS> Class(int32_t equipClass);

}
