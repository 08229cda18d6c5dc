#pragma once
#include "game/war/AllianceWarItemVO.h"
#include "net/records/WarRecords.h"
#include <memory>

// One attacking rally of the alliance war list, as the rally view shows it.
struct AllianceWarAttackItemVO final : AllianceWarItemVO {
    ZRServer::RallyAttackVO rally;

    void Seed(const ZRServer::RallyAttackVO& vo)
    {
        rally = vo;
        d_objtype = vo.d_objtype;
        d_obj_id = vo.d_obj_id;
    }
};
