/*
 * Adds rows for equipment, crafting materials and gems. Each row sends a single request except
 * OnEquipItem, which fetches the equipment list and equips the piece from that reply's callback.
 */
#include "tests/integration/walk/CatalogueWalk.h"

namespace {

// OnEquipItem's inner lambda captures n by reference and runs only when the list has arrived, so
// the NetProxy has to outlive the row's call. Its code is 13626, the second request's, not the
// list's 13621: the row is fulfilled only if both steps happen, and a failed list leaves 13626
// unsent.
[[maybe_unused]] const bool added = walk::Add({
    { "OnEquipmentList", 13621, [](NetProxy& n) { n.OnEquipmentList([] { }); } },
    { "OnEquipmentOnList", 13620, [](NetProxy& n) { n.OnEquipmentOnList(); } },
    { "OnEquipmentCraft", 13622, [](NetProxy& n) { n.OnEquipmentCraft(103, 4001, 0, 0, 0, 7002); } },
    { "OnEquipmentInstantCraft", 13623, [](NetProxy& n) { n.OnEquipmentInstantCraft(104, 4001, 0, 0, 0, 0, 0, [](int64_t) { }); } },
    { "OnEquipmentCancelCraft", 13624, [](NetProxy& n) { n.OnEquipmentCancelCraft(5201); } },
    { "OnEquipmentCollect", 13630, [](NetProxy& n) { n.OnEquipmentCollect(5201, [](int64_t) { }); } },
    { "OnEquipmentDecompose", 13625, [](NetProxy& n) { n.OnEquipmentDecompose(7002); } },
    // The piece must be held: the list first.
    { "OnEquipItem", 13626, [](NetProxy& n) { n.OnEquipmentList([&n] { n.OnEquipItem(7002, {}, [] { }); }); } },
    { "OnUnEquipItem", 13627, [](NetProxy& n) { n.OnUnEquipItem(7002, 2); } },
    { "OnMaterialCombine", 13628, [](NetProxy& n) { n.OnMaterialCombine(4001, {}, true); } },
    { "OnMaterialDecompose", 13640, [](NetProxy& n) { n.OnMaterialDecompose(4002, {}, false); } },
    { "OnUnLockEquipmentSlot", 13629, [](NetProxy& n) { n.OnUnLockEquipmentSlot(4004, 1, 0, [] { }); } },
    { "OnEquipOpenHole", 13634, [](NetProxy& n) { n.OnEquipOpenHole(7001, 2, 4003, 0, [] { }); } },
    { "OnGemCombine", 13633, [](NetProxy& n) { n.OnGemCombine(4001, 3, 0, 0, {}, [] { }); } },
    { "OnGemUnInlay", 13632, [](NetProxy& n) { n.OnGemUnInlay(7001, 1, 4002, 0, [] { }); } },
    { "OnGemInlay", 13631, [](NetProxy& n) { n.OnGemInlay(7001, 1, 4002, [] { }); } },
});

}
