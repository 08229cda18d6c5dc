/*
 * Declares the records that replies to the equipment, crafting, material and gem requests are read
 * into. Each one derives from ZRServerVO and is followed by a BOOST_DESCRIBE_STRUCT line that
 * repeats its members. ZR_EQUIP_RECORDS then names the types whose codecs are declared here and
 * compiled in EquipRecords.cpp, so a new record needs the struct, its description and an entry in
 * that list. The structs hold data only. Their pointers and optionals start empty, so a reader has
 * to test them before use.
 */
#pragma once
#include "core/json/JsonCodec.h"
#include "core/utils/FlatMap.h"
#include "net/records/CityRecords.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZRServer {

// The reply of equipping an item (13626): equipped ids by slot, the player
// configuration and the equipped piece.
struct ApiEquipmentEquipVO : ZRServerVO {
    // A plain map, unlike the optional one in ApiEquipmentOnListVO and ApiEquipmentUnequipVO: here
    // an empty map does not show whether the server sent the slots at all.
    std::map<std::string, int64_t> equip_on_list;
    std::shared_ptr<ApiPlayerConfig> player_config;
    // Null until a piece is read into it.
    std::shared_ptr<PlayerEqupment> equip_info;
};
BOOST_DESCRIBE_STRUCT(ApiEquipmentEquipVO, (ZRServerVO), (equip_on_list, player_config, equip_info))

using ItemCounts = ZR::IdCounts;

struct ApiEquipmentListVO : ZRServerVO {
    // Without a value means no list was read; a list with no elements means the player has no
    // equipment to show. Code that replaces its stored list should keep the two apart.
    std::optional<std::vector<PlayerEqupment>> equip_list;
};
BOOST_DESCRIBE_STRUCT(ApiEquipmentListVO, (ZRServerVO), (equip_list))

// Worn slot key to the equipment id worn there.
struct ApiEquipmentOnListVO : ZRServerVO {
    // The ids are 64-bit here as in the other slot maps; storing one in an int32_t could cut it
    // short.
    std::optional<std::map<std::string, int64_t>> equip_on_list;
};
BOOST_DESCRIBE_STRUCT(ApiEquipmentOnListVO, (ZRServerVO), (equip_on_list))

// Inventories are new counts by item id text; sub_equip is the piece given into a craft.
struct ApiEquipmentCraftVO : ZRServerVO {
    std::shared_ptr<PlayerEqupment> equip_info;
    // The counts replace the old ones: an entry of 3 means three are held after the craft, not
    // three more.
    std::optional<ItemCounts> inventory;
    // The running craft. ApiEquipmentInstantCraftVO has no such member, so code shared by the two
    // replies cannot count on a job.
    std::shared_ptr<ApiJobVO> job;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<PlayerEqupment> sub_equip;
};
BOOST_DESCRIBE_STRUCT(ApiEquipmentCraftVO, (ZRServerVO), (equip_info, inventory, job, player_resource, sub_equip))

struct ApiEquipmentInstantCraftVO : ZRServerVO {
    std::shared_ptr<PlayerEqupment> equip_info;
    std::optional<ItemCounts> inventory;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<PlayerEqupment> sub_equip;
};
BOOST_DESCRIBE_STRUCT(ApiEquipmentInstantCraftVO, (ZRServerVO), (equip_info, inventory, player_resource, sub_equip))

struct ApiEquipmentCancelCraftVO : ZRServerVO {
    std::optional<ItemCounts> inventory;
    // The job that belongs to the cancelled craft. No equip_info comes with this reply, only
    // sub_equip.
    std::shared_ptr<ApiJobVO> job;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<PlayerEqupment> sub_equip;
};
BOOST_DESCRIBE_STRUCT(ApiEquipmentCancelCraftVO, (ZRServerVO), (inventory, job, player_resource, sub_equip))

struct ApiEquipmentCollectVO : ZRServerVO {
    // This reply has no inventory or resource member, so collecting gives the reader no new counts
    // to apply.
    std::shared_ptr<ApiJobVO> job;
    std::shared_ptr<PlayerEqupment> equip_info;
};
BOOST_DESCRIBE_STRUCT(ApiEquipmentCollectVO, (ZRServerVO), (job, equip_info))

struct ApiEquipmentDecomposeVO : ZRServerVO {
    std::shared_ptr<PlayerEqupment> equip_info;
    // What the piece yields comes as rewards, not as an inventory map like that of
    // MaterialCombineVO.
    std::shared_ptr<ApiReceiveRewardsVO> rewards;
};
BOOST_DESCRIBE_STRUCT(ApiEquipmentDecomposeVO, (ZRServerVO), (equip_info, rewards))

struct ApiEquipmentUnequipVO : ZRServerVO {
    std::optional<std::map<std::string, int64_t>> equip_on_list;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(ApiEquipmentUnequipVO, (ZRServerVO), (equip_on_list, player_config))

// The reply of combining (13628) and of decomposing materials (13640).
struct MaterialCombineVO : ZRServerVO {
    // Both requests fill this one record, so a change made for either reaches the other.
    std::optional<ItemCounts> inventory;
};
BOOST_DESCRIBE_STRUCT(MaterialCombineVO, (ZRServerVO), (inventory))

struct ApiUnlockBoxVO : ZRServerVO {
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::optional<ItemCounts> inventory;
    std::shared_ptr<ApiResourceVO> player_resource;
};
BOOST_DESCRIBE_STRUCT(ApiUnlockBoxVO, (ZRServerVO), (player_config, inventory, player_resource))

struct ApiEquipOpenHole : ZRServerVO {
    std::shared_ptr<PlayerEqupment> equip_info;
    std::optional<ItemCounts> inventory;
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ApiResourceVO> player_resource;
};
BOOST_DESCRIBE_STRUCT(ApiEquipOpenHole, (ZRServerVO), (equip_info, inventory, player_config, player_resource))

struct ApiGemCombine : ZRServerVO {
    std::optional<ItemCounts> inventory;
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ApiResourceVO> player_resource;
};
BOOST_DESCRIBE_STRUCT(ApiGemCombine, (ZRServerVO), (inventory, player_config, player_resource))

struct ApiGemUnInlay : ZRServerVO {
    std::shared_ptr<PlayerEqupment> equip_info;
    std::optional<ItemCounts> inventory;
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ApiResourceVO> player_resource;
};
BOOST_DESCRIBE_STRUCT(ApiGemUnInlay, (ZRServerVO), (equip_info, inventory, player_config, player_resource))

// The inlay's items come under "item", not "inventory".
struct ApiGemInlay : ZRServerVO {
    std::shared_ptr<PlayerEqupment> equip_info;
    // The described member name is the JSON key, so renaming this to match the other records would
    // stop it from being filled.
    std::optional<ItemCounts> item;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(ApiGemInlay, (ZRServerVO), (equip_info, item, player_config))

}

// Their codecs are compiled once, in EquipRecords.cpp.
#define ZR_EQUIP_RECORDS \
    ZRServer::ApiEquipmentEquipVO, ZRServer::ApiEquipmentListVO, ZRServer::ApiEquipmentOnListVO, ZRServer::ApiEquipmentCraftVO, \
    ZRServer::ApiEquipmentInstantCraftVO, ZRServer::ApiEquipmentCancelCraftVO, ZRServer::ApiEquipmentCollectVO, \
    ZRServer::ApiEquipmentDecomposeVO, ZRServer::ApiEquipmentUnequipVO, ZRServer::MaterialCombineVO, ZRServer::ApiUnlockBoxVO, \
    ZRServer::ApiEquipOpenHole, ZRServer::ApiGemCombine, ZRServer::ApiGemUnInlay, ZRServer::ApiGemInlay
// Declares the codecs for files that include this header; a type left out of the list above gets
// none from here.
ZR_JSON_EXTERN_CODECS(ZR_EQUIP_RECORDS)
