/*
 * Holds the small game's client state and answers the questions the board and the chests ask about
 * it. SeedMonsterInfo merges tier rows and updates the current monster and the counters, while the
 * request methods hand their callbacks on to NetProxy. The state queries read currentMonster,
 * which must exist, though its api may still be null.
 */
#include "game/events/smallgame/SmallGameProxy.h"
#include "content/GDSManager.h"
#include "content/records/CaveMonsterRecords.h"
#include "content/tables/TroopTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include <algorithm>
#include <exception>

void SmallGameProxy::SeedMonsterInfo(const std::shared_ptr<ZRServer::ApiCaveMonsterVO>& cave, const std::vector<MonsterGameGDS>* rows,
    int32_t swordsNow, int32_t freeAttacks)
{
    if (rows) {
        for (const auto& row : *rows) {
            // The first row held for a type wins: a later one with the same monster_type is
            // skipped, even within one batch.
            const bool held = std::any_of(gdsList.begin(), gdsList.end(), [&](const auto& r) { return r->monster_type == row.monster_type; });
            if (!held)
                gdsList.push_back(std::make_shared<MonsterGameGDS>(row));
        }
    }
    // Comes after the merge, so the monster is seeded against a list that already has the new
    // rows.
    if (cave)
        currentMonster->Seed(cave, gdsList);
    // NOT_SENT marks a counter absent from this update, and the old value is kept.
    if (swordsNow != NOT_SENT)
        swords = swordsNow;
    if (freeAttacks != NOT_SENT)
        free_attack_count = freeAttacks;
}

void SmallGameProxy::GetMonsterInfo(int32_t type, std::function<void()> show, std::function<void()> hide)
{
    // With no NetProxy nothing is sent and no callback runs; the four requests below behave the
    // same way.
    if (auto net = NetProxy::Instance())
        net->GetCaveMonsterInfo(type, std::move(show), std::move(hide));
}

void SmallGameProxy::Attack(int32_t type, std::function<void(const Rewards&)> rewards, ErrorCallback error)
{
    if (auto net = NetProxy::Instance())
        net->AttackCaveMonster(type, std::move(rewards), std::move(error));
}

void SmallGameProxy::SwitchMode(int32_t mode, int32_t type, std::function<void()> done, ErrorCallback error)
{
    if (auto net = NetProxy::Instance())
        net->SwitchAttackCaveMode(mode, type, std::move(done), std::move(error));
}

void SmallGameProxy::OpenChest(int32_t no, int32_t slot, int32_t type, std::function<void()> done, ErrorCallback error)
{
    if (auto net = NetProxy::Instance())
        net->OpenCaveMonstChest(no, slot, type, std::move(done), std::move(error));
}

void SmallGameProxy::Claim(int32_t type, std::function<void()> done, std::function<void(const Rewards&)> rewards, ErrorCallback error)
{
    if (auto net = NetProxy::Instance())
        net->ClaimCaveMonstReward(type, std::move(done), std::move(rewards), std::move(error));
}

bool SmallGameProxy::isAdvanceMode() const { return currentMonster->api && currentMonster->api->attack_mode == ADVANCE_MODE; }

bool SmallGameProxy::isAdvanceModeActived()
{
    auto player = PlayerProxy::Instance();
    // With no player the answer is false.
    return player && player->IsExistFirstAttr(FIRST_ATTR::PAYING_USER);
}

bool SmallGameProxy::isCanClaim() const { return currentMonster->api && currentMonster->api->can_claim == 1; }

// Unlike the two mode and claim checks, this is true when api is null; otherwise it needs an empty
// reward list.
bool SmallGameProxy::isCanAttackMonster() const { return !currentMonster->api || currentMonster->api->rewards.empty(); }

int32_t SmallGameProxy::getMonsterAvatar(int32_t type)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return DEFAULT_AVATAR;
    // A lookup that throws is logged and then treated like a missing row, so callers get
    // DEFAULT_AVATAR and need no error handling.
    try {
        if (const auto* row = gds->monsterGDS().Find(type); row && *row)
            return (*row)->AVATAR;
    } catch (const std::exception& e) {
        ZRLog::PrintfError("Small game: the monster table for type " + std::to_string(type) + ": " + e.what());
    }
    return DEFAULT_AVATAR;
}

// Type 3 looks up the key "dungeon.monster.3.name".
std::string SmallGameProxy::GameBoardItemName(int32_t type) { return ZR::Translate("dungeon.monster." + std::to_string(type) + ".name"); }
