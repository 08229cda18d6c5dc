#pragma once
#include <boost/describe/enum.hpp>
#include <cstdint>

// The kinds of timed jobs. On the wire a job's type is its number; where a request sends
// it as a type (13014) the JSON writer puts the member's name. The two item-buff bounds
// are no job kinds and stay out of the description, so 101 and 114 are named by their jobs.
enum class WorkerType : int32_t {
    BUILDING = 10,
    RESEARCH = 20,
    MARCH = 30,
    BARRACKS = 41,
    RANGE = 42,
    STABLES = 43,
    CHAIOT = 44,
    TRAP = 45,
    HOSPITAL = 50,
    CASTLE_FIRE = 60,
    VIP = 70,
    ALLIANCE_QUEST = 80,
    PERSONAL_QUEST = 81,
    VIP_QUEST = 82,
    EQUIPMENT = 90,
    ALLIANCE_RESEARCH = 202,
    DRAGON_STAGE = 303,
    PEACE_SHIELD = 101,
    GATHERER = 102,
    MARCH_SIZE = 103,
    ATTACK = 104,
    DEFENSE = 105,
    UPKEEP_REDUCTION = 106,
    ANTI_SCOUT = 107,
    FAKE_ARMY = 108,
    MONSTER_ATTACK = 109,
    HERO_XP = 110,
    WOOD = 111,
    FOOD = 112,
    STONE = 113,
    ORE = 114,
    TITLE_BUFF = 115,
    SKIN_BUFF = 116,
    DRAGON_BUFF_1 = 117,
    DRAGON_BUFF_2 = 118,
    DRAGON_BUFF_3 = 120, // no job has 119
    DRAGON_BUFF_4 = 121,
    ITEM_BUFF_MIN = 101,
    ITEM_BUFF_MAX = 114,
};
BOOST_DESCRIBE_ENUM(WorkerType, BUILDING, RESEARCH, MARCH, BARRACKS, RANGE, STABLES, CHAIOT, TRAP, HOSPITAL, CASTLE_FIRE, VIP, ALLIANCE_QUEST,
    PERSONAL_QUEST, VIP_QUEST, EQUIPMENT, ALLIANCE_RESEARCH, DRAGON_STAGE, PEACE_SHIELD, GATHERER, MARCH_SIZE, ATTACK, DEFENSE, UPKEEP_REDUCTION,
    ANTI_SCOUT, FAKE_ARMY, MONSTER_ATTACK, HERO_XP, WOOD, FOOD, STONE, ORE, TITLE_BUFF, SKIN_BUFF, DRAGON_BUFF_1, DRAGON_BUFF_2, DRAGON_BUFF_3,
    DRAGON_BUFF_4)

// FIRE and WAIT are stored as sent; only IDLE and BUSY mean something to the client.
enum class WorkerStatus : int32_t { FIRE = -1, IDLE = 0, BUSY = 1, WAIT = 2 };
BOOST_DESCRIBE_ENUM(WorkerStatus, FIRE, IDLE, BUSY, WAIT)
