#pragma once
#include "core/map/MapCoord.h"
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include "core/utils/ArrivalMap.h"
#include <cstdint>
#include <string>

namespace ZRServer {
struct ApiSceneObj;
}

namespace ZRClient {

// One march route as the map shows it, the player's own and everybody else's in view.
// Coordinates are local to kingdom kid unless named world ones; times are server seconds.
// What is derived against the player reads him as he is at that moment.
struct MarchLineVO : ZRClientVO {
    int32_t kid { 0 };
    // MapTypeConstants MARCH_ROUTE.
    int32_t obj_type { 0 };
    // Key of the map's route table and of the views.
    int64_t obj_id { 0 };
    // The owner's march job.
    int64_t job_id { 0 };
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int32_t start_time { 0 };
    int32_t end_time { 0 };
    int32_t startX { 0 }, startY { 0 };
    int32_t _cornerX { 0 }, _cornerY { 0 };
    int32_t endX { 0 }, endY { 0 };
    // Troop type id (decimal text) to count, in the order sent; empty when none was sent.
    ZR::ArrivalIdCounts troops;
    // The kind before the march turned BACK.
    int32_t last_march_type { 0 };
    // A MarchSubType value.
    int32_t march_type { 0 };
    // MapTypeConstants of the target object; -1 none.
    int32_t target_objtype { 0 };
    int32_t target_objtypeid { 0 };
    int64_t target_objid { 0 };
    int32_t target_player_id { 0 };
    ZR::OutsideText target_player_name;
    int64_t target_alliance_id { 0 };
    ZR::OutsideText target_alliance_name, target_alliance_tag;
    std::string target_alliance_icon;
    // Stored as sent; nothing is drawn from them.
    float speed_x { 0 }, speed_y { 0 };
    // From when a new view measures the drawn progress.
    int32_t speed_t { 0 };
    int64_t alliance_id { 0 };
    ZR::OutsideText alliance_name, alliance_tag;
    std::string alliance_icon;
    // The owner's portrait; 0 when not sent.
    int32_t avatar { 0 };
    // The escorting dragon; -1 when the route carries none.
    int32_t _dragon_type { -1 };
    int32_t _dragon_level { 0 };
    // The world origin of kingdom kid.
    MapCoord offsetCoord;

    // The corner of the route; (0, 0) for a route along one axis.
    int32_t cornerX() const { return _cornerX; }
    void cornerX(int32_t value) { _cornerX = value; }
    int32_t cornerY() const { return _cornerY; }
    void cornerY(int32_t value) { _cornerY = value; }

    int32_t startWorldX() const { return startX + offsetCoord.x; }
    int32_t startWorldY() const { return startY + offsetCoord.y; }
    int32_t cornerWorldX() const { return _cornerX + offsetCoord.x; }
    int32_t cornerWorldY() const { return _cornerY + offsetCoord.y; }
    int32_t endWorldX() const { return endX + offsetCoord.x; }
    int32_t endWorldY() const { return endY + offsetCoord.y; }
    float speedWorldX() const { return speed_x + static_cast<float>(offsetCoord.x); }
    float speedWorldY() const { return speed_y + static_cast<float>(offsetCoord.y); }

    // The player model is registered and holds the player's record.
    static bool isPlayerActive();
    bool self() const;
    // The player is in an alliance and it is the route's.
    bool isSameAlliance() const;
    bool IsAttackType() const;
    bool IsSpyType() const;
    // Someone else attacks or scouts the player, or his alliance.
    bool attackSelf() const;
    bool attackAlliance() const;

    int32_t duration() const;
    // The arrival is past (strictly).
    bool IsComplete() const;
    // Seconds to the arrival: never below 0 nor above the duration.
    int32_t Lefttime() const;
    // The route's dragon, or else the one of the player's march job of job_id; -1 and 0
    // for none.
    int32_t dragon_type() const;
    int32_t dragon_level() const;

    // floor(length x secondBasePerTile / Speed): the integers multiplied first, the
    // division in single precision. A speed of 0 or below, or a quotient beyond int32,
    // gives 0 and an error.
    static int32_t MarchTime(int32_t length, int32_t secondBasePerTile, float Speed);

    // A route object (type MARCH_ROUTE) of kingdom kid, over every field it carries. An
    // attack about to reach a monster or a camp arrives 2 seconds early, so that the fight
    // shows before the server removes the route; each seeding starts from the server's time.
    void Seed(const ZRServer::ApiSceneObj& scene_obj, int32_t kid);
};

}
