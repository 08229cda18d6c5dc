#include "game/equip/EquipProxy.h"
#include "content/GDSManager.h"
#include "content/bundles/BundleTexture.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/SeedIndex.h"
#include "ui/toast/ToasterProxy.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "game/equip/EquipNotication.h"
#include "game/items/ItemProxy.h"
#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_set>

namespace {

constexpr std::string_view DEFAULT_ICON = "Textures/Equip/equip_icon_default";
constexpr std::string_view ICON_BG = "Textures/Equip/equip_icon_bg";
constexpr std::string_view TOAST_ICON = "common_tanhao";

bool Holds(const std::vector<int64_t>& ids, int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void Toast(std::string_view key, const std::string& name, float delay)
{
    if (const auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate(key, { { "name", name } }), std::string(TOAST_ICON), delay);
}

}

void EquipProxy::InitPlayerEquip(const std::optional<EquipList>& list)
{
    if (list)
        InitPlayerEquip(*list);
}

void EquipProxy::InitPlayerEquip(const EquipList& list)
{
    // The pieces are found through an index; the ones to go leave in one sweep at the end,
    // nothing reading the list meanwhile.
    ZR::SeedIndex<int64_t, EquipPtr> held(playerEquips, [](const ZRClient::EquipVO& e) { return e.PlayerEquipID; });
    std::unordered_set<const ZRClient::EquipVO*> dropped;
    const auto idIfKept = [&](const ZRClient::EquipVO& e) { return dropped.count(&e) ? std::nullopt : std::optional<int64_t>(e.PlayerEquipID); };
    for (const auto& record : list) {
        const auto found = held.Find(record.id);
        bool drop = false;
        if (auto added = SeedPiece(found, record.e_type_id, record.id, getEquipInfoHoles(record), getEquipInfoGems(record), record.status, record.job_id,
                record.job_end_time, drop)) {
            playerEquips.push_back(added);
            held.Added(record.id, added);
        } else if (drop) {
            dropped.insert(found.get());
            held.Removed(record.id, found, playerEquips, idIfKept);
        }
    }
    if (!dropped.empty())
        std::erase_if(playerEquips, [&](const EquipPtr& e) { return e && dropped.count(e.get()); });
}

void EquipProxy::ChangePlayerEquip(const std::optional<EquipList>& list)
{
    if (list)
        ChangePlayerEquip(*list);
}

void EquipProxy::ChangePlayerEquip(const EquipList& list)
{
    InitPlayerEquip(list);
    SendEquipChange();
}

void EquipProxy::ChangePlayerEquip(const ZRServer::PlayerEqupment& record)
{
    SeedRecord(record);
    SendEquipChange();
}

void EquipProxy::SeedRecord(const ZRServer::PlayerEqupment& record)
{
    SeedPlayerEquip(record.e_type_id, record.id, getEquipInfoHoles(record), getEquipInfoGems(record), record.status, record.job_id, record.job_end_time);
}

// The gem effects a worn piece registers belong to the property calculator, which does
// not exist yet; the piece's own effects change only with the worn set.
void EquipProxy::SeedPlayerEquip(int32_t id, int64_t playerEquipID, ZRClient::EquipVO::Slots holes, ZRClient::EquipVO::Slots gems,
    int32_t status, int64_t job_id, int32_t job_end_time)
{
    const auto it = std::find_if(playerEquips.begin(), playerEquips.end(), [&](const EquipPtr& e) { return e->PlayerEquipID == playerEquipID; });
    bool drop = false;
    if (auto added = SeedPiece(it != playerEquips.end() ? *it : nullptr, id, playerEquipID, holes, gems, status, job_id, job_end_time, drop))
        playerEquips.push_back(std::move(added));
    else if (drop)
        playerEquips.erase(it);
}

EquipProxy::EquipPtr EquipProxy::SeedPiece(const EquipPtr& held, int32_t id, int64_t playerEquipID, ZRClient::EquipVO::Slots holes, ZRClient::EquipVO::Slots gems,
    int32_t status, int64_t job_id, int32_t job_end_time, bool& drop)
{
    if (held) {
        if (status == 0) {
            drop = true;
            return nullptr;
        }
        auto& piece = *held;
        piece.SetID(id);
        piece.Holes = holes;
        piece.Gems = gems;
        piece.JobID = job_id;
        piece.JobEndTime = job_end_time;
        return nullptr;
    }
    if (status == 0)
        return nullptr;
    auto piece = std::make_shared<ZRClient::EquipVO>(id, playerEquipID, holes, gems, job_id, job_end_time);
    if (!piece->equipmentBuffGDS) {
        ZRLog::PrintfError("Player Equip: " + std::to_string(id) + " is not exists in gds!");
        return nullptr;
    }
    return piece;
}

// Set bonuses, gem effects and piece effects are left to the property calculator's
// arrival; this applies the worn flags and the toasts of one piece off and one on.
void EquipProxy::SeedEquipedList(const std::map<std::string, int64_t>& equip_on_list)
{
    for (const auto& piece : playerEquips)
        if (piece->isEquiped) {
            piece->isEquiped = false;
            resEquipList.push_back(piece->PlayerEquipID);
        }
    std::vector<int64_t> worn;
    for (const auto& [slot, id] : equip_on_list) {
        worn.push_back(id);
        if (const auto piece = getPlayerEquipVO(id))
            piece->isEquiped = true;
    }
    SendEquipChange();

    if (!isEquipmentInitialized) {
        isEquipmentInitialized = true;
    } else {
        bool tookOff = false;
        if (const auto off = std::find_if(resEquipList.begin(), resEquipList.end(), [&](int64_t id) { return !Holds(worn, id); });
            off != resEquipList.end()) {
            tookOff = true;
            if (const auto piece = getPlayerEquipVO(*off))
                Toast("toaster.equipment.unequip_equipment", piece->Name(), 0);
        }
        if (const auto on = std::find_if(worn.begin(), worn.end(), [&](int64_t id) { return !Holds(resEquipList, id); }); on != worn.end())
            if (const auto piece = getPlayerEquipVO(*on))
                Toast("toaster.equipment.equip_equipment", piece->Name(), tookOff ? 1.f : 0.f);
    }
    resEquipList.clear();
}

ZRClient::EquipVO::Slots EquipProxy::getEquipInfoHoles(const ZRServer::PlayerEqupment& record)
{
    return { record.h_1, record.h_2, record.h_3, record.h_4 };
}

ZRClient::EquipVO::Slots EquipProxy::getEquipInfoGems(const ZRServer::PlayerEqupment& record)
{
    return { record.g_1, record.g_2, record.g_3, record.g_4 };
}

EquipProxy::EquipPtr EquipProxy::getPlayerEquipVO(int64_t playerEquipID) const
{
    const auto it = std::find_if(playerEquips.begin(), playerEquips.end(), [&](const EquipPtr& e) { return e->PlayerEquipID == playerEquipID; });
    return it == playerEquips.end() ? nullptr : *it;
}

IEquipDisplay::EquipInfo EquipProxy::getNewEquipVO(int32_t id)
{
    auto piece = std::make_shared<ZRClient::EquipVO>(id, 0, std::nullopt, std::nullopt, 0, 0);
    std::string name = piece->Name();
    return { std::move(piece), std::move(name) };
}

void EquipProxy::loadEquipIconTexture2D(const std::any& equip, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner)
{
    const auto* piece = std::any_cast<EquipPtr>(&equip);
    if (!piece || !*piece || !(*piece)->equipmentGDS || !(*piece)->equipmentBuffGDS)
        return;
    LoadIconByName((*piece)->equipmentBuffGDS->ICON_NAME, std::move(callback), owner);
}

void EquipProxy::loadEquipIconTexture2D(int32_t equipId, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner)
{
    auto gds = GDSManager::Instance();
    if (equipId < 1 || !gds)
        return;
    try {
        for (const auto& row : gds->equipmentBuffGDS())
            if (row && row->EQUIP_ID == equipId) {
                LoadIconByName(row->ICON_NAME, std::move(callback), owner);
                return;
            }
    } catch (const std::exception& e) {
        ZRLog::PrintfError("EquipProxy: equipment " + std::to_string(equipId) + ": " + e.what());
    }
}

void EquipProxy::LoadIconByName(const std::string& name, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner)
{
    if (callback)
        callback(engine::Resources::Load<engine::Texture2D>(std::string(DEFAULT_ICON)));
    ZR::AssetBundles::LoadBundleTexture(name, getEquipPath(name), std::move(callback), owner);
}

std::shared_ptr<EquipGemGDS> EquipProxy::getGemGDS(int32_t itemId)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        for (const auto& row : gds->equipGemGDS())
            if (row && row->GEM_ID == itemId)
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError("EquipProxy: gem " + std::to_string(itemId) + ": " + e.what());
    }
    return nullptr;
}

int32_t EquipProxy::GemLevelOf(int32_t itemId)
{
    const auto row = getGemGDS(itemId);
    return row ? row->GEM_LEVEL : 0;
}

std::string EquipProxy::getGemName(int32_t itemId) { return ItemProxy::getItemName(itemId) + " (+" + std::to_string(GemLevelOf(itemId)) + ")"; }

std::shared_ptr<engine::Texture> EquipProxy::loadIcoBGTexture() { return engine::Resources::Load<engine::Texture2D>(std::string(ICON_BG)); }

int32_t EquipProxy::equipQuality(const std::any& equip)
{
    const auto* piece = std::any_cast<EquipPtr>(&equip);
    return piece && *piece && (*piece)->equipmentBuffGDS ? (*piece)->equipmentBuffGDS->EQUIP_QUALITY : 0;
}

void EquipProxy::SendEquipChange() { SendNotification(std::make_shared<EquipNotication>(EquipNotication::PLAYER_EQUIP_CHANGE)); }

namespace {

std::optional<FloatArrays> SetBuff(const EquipSetGDS* row, FloatArrays (EquipSetGDS::*parse)() const)
{
    if (!row)
        return std::nullopt;
    try {
        return (row->*parse)();
    } catch (const std::exception& e) {
        ZRLog::PrintfError("EquipProxy: set " + std::to_string(row->EQUIP_SET_ID) + ": " + e.what());
        return FloatArrays {};
    }
}

}

std::optional<FloatArrays> EquipProxy::getSetBuff2(const EquipSetGDS* row) { return SetBuff(row, &EquipSetGDS::ParseSetBuff2); }
std::optional<FloatArrays> EquipProxy::getSetBuff4(const EquipSetGDS* row) { return SetBuff(row, &EquipSetGDS::ParseSetBuff4); }
std::optional<FloatArrays> EquipProxy::getSetBuff6(const EquipSetGDS* row) { return SetBuff(row, &EquipSetGDS::ParseSetBuff6); }
