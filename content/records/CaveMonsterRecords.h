#pragma once
#include "content/tables/TroopTables.h"
#include "core/json/JsonCodec.h"
#include "net/records/BookmarkRecords.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

// The cave monster's state with the tier rows it carries in the static table's shape: a
// reply record that holds static rows lives above them.
namespace ZRServer {

// swords and free_attack_count start at "not sent".
struct ReceiveCaveMonster : ZRServerVO {
    std::shared_ptr<ApiCaveMonsterVO> cave_mon;
    std::optional<std::vector<MonsterGameGDS>> cfg_monster_game;
    int32_t swords { std::numeric_limits<int32_t>::min() }, free_attack_count { std::numeric_limits<int32_t>::min() };
};
BOOST_DESCRIBE_STRUCT(ReceiveCaveMonster, (ZRServerVO), (cave_mon, cfg_monster_game, swords, free_attack_count))

}

// Its codec is compiled once, in CaveMonsterRecords.cpp.
#define ZR_CAVE_MONSTER_RECORDS ZRServer::ReceiveCaveMonster
ZR_JSON_EXTERN_CODECS(ZR_CAVE_MONSTER_RECORDS)
