// Equipment: the owned and worn pieces, crafting, cancelling and collecting a craft,
// decomposing, wearing and taking off; materials; the bag; holes and gems.
#include "content/sound/SoundManager.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/StorageBoxNotification.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/EquipRecords.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

using PieceCallback = std::function<void(int64_t)>;

constexpr std::string_view CRAFT_SOUND = "sfx_blacksmith";
constexpr std::string_view DECOMPOSE_SOUND = "building_levelup";

// Without a SoundManager the call does nothing, so reply steps can use it without a check of their
// own.
void PlaySound(std::string_view name)
{
    if (auto* sound = SoundManager::Find())
        sound->PlaySound(name);
}

// Has the signature of a reply step but ignores both arguments. It is a template so that it fits
// whichever reply record an entry uses.
template <typename R>
void PlayCraftSound(const R&, NetCall<R>&)
{
    PlaySound(CRAFT_SOUND);
}

// Applies one piece: seeded, then "player_equip_change".
void ApplyPiece(const PlayerEqupment& piece)
{
    // A piece arriving while there is no EquipProxy is dropped without a log line.
    if (auto equip = EquipProxy::Instance())
        equip->ChangePlayerEquip(piece);
}

// Builds a step for any piece-valued member, so one reply can apply two pieces: EQUIPMENT_COMBINE
// uses it for equip_info and again for sub_equip.
template <typename C>
auto Piece(std::shared_ptr<PlayerEqupment> C::*m) { return Part(m, &ApplyPiece); }

// For the full list only. Replies that bring a single piece go through ApplyPiece, which also
// announces the change.
void InitPieces(const std::vector<PlayerEqupment>& list)
{
    if (auto equip = EquipProxy::Instance())
        equip->InitPlayerEquip(list);
}

// Shared by the worn-list, wearing and taking-off replies, which all carry the same map of piece
// ids.
void SeedWorn(const std::map<std::string, int64_t>& worn)
{
    if (auto equip = EquipProxy::Instance())
        equip->SeedEquipedList(worn);
}

// The new piece's id to the callback the method kept.
template <typename R>
void BackWithPiece(const R& reply, NetCall<R>& call)
{
    // LocalAs looks for the PieceCallback type, so the sending method must store exactly that type
    // through Local. The second test covers a caller that passed an empty function. The template
    // keyword is required because the type of call depends on R.
    const auto* callback = call.template LocalAs<PieceCallback>();
    if (reply.equip_info && callback && *callback)
        (*callback)(reply.equip_info->id);
}

// 13623: the piece, then the callback with its id.
void ApplyInstantPiece(const ApiEquipmentInstantCraftVO& reply, NetCall<ApiEquipmentInstantCraftVO>& call)
{
    // Without a piece there is no id to report, so the callback does not run. Otherwise the piece
    // is applied first, which lets the callback look it up by the id it gets.
    if (!reply.equip_info) {
        call.Skipped("equip_info");
        return;
    }
    ApplyPiece(*reply.equip_info);
    BackWithPiece(reply, call);
}

// 13624: the job seeded, then the held crafting job (looked up after) is cancelled.
void CancelCraftJob(const ApiJobVO& job)
{
    // With no CityProxy there is neither a job to update nor a worker to name, so the notification
    // is left out as well.
    auto city = CityProxy::Instance();
    if (!city)
        return;
    // The notification carries the worker that CityProxy returns, not the job from the reply, so
    // the job has to be seeded before the lookup.
    city->SeedWorker(job, false);
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorkerNotication>(WorkerNotication::CANCEL_WORKER, city->getEquipCraftWorker()));
}

// 13625: the sound, the obtain dialog over the counts held before, then the rewards.
void ApplyBreakRewards(const ApiReceiveRewardsVO& rewards)
{
    // Plays even when there is no GameRewardsProxy to show or store the rewards.
    PlaySound(DECOMPOSE_SOUND);
    if (auto proxy = GameRewardsProxy::Instance()) {
        // Keep the dialog before the seeding: it works from the counts held so far, and after
        // SeedRewards those would already include what was just gained.
        proxy->NotifyBreakObtainView(rewards);
        proxy->SeedRewards(rewards);
    }
}

// 13628, 13640: the differences over the held counts, the new counts, then the list.
template <const std::string_view& name>
void ApplyMaterials(const MaterialCombineVO& reply, NetCall<MaterialCombineVO>& call)
{
    // The inventory test comes before the proxy test, so a reply without its inventory is reported
    // even when no ItemProxy exists. The template parameter name selects the notification, which
    // keeps the function in the plain shape of a reply step.
    auto items = ItemProxy::Instance();
    if (!reply.inventory) {
        call.Skipped("inventory");
        return;
    }
    if (!items)
        return;
    // Must run before ChangePlayerItems. With 10 held and 7 in the reply, the difference is found
    // against 10; once the new counts are stored, both sides would be 7 and nothing would seem to
    // have changed.
    auto changes = items->ItemsDValue(*reply.inventory, true);
    items->ChangePlayerItems(*reply.inventory);
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ItemNotication>(std::move(changes), name));
}

// The notification carries no data, so listeners have to read the models. It therefore belongs
// after the steps that seed the config, resources and items.
void NotifySlots(const ApiUnlockBoxVO&, NetCall<ApiUnlockBoxVO>&)
{
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<StorageBoxNotification>(StorageBoxNotification::UPDATE_EQUIPMENT_SLOT));
}

// Hands listeners the counts from the reply itself, not differences as ApplyMaterials does.
void NotifyGems(const ItemCounts& inventory)
{
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ItemNotication>(ItemNotication::GEM_COMBINE_UPDATE, inventory, 0));
}

using Craft = ApiEquipmentCraftVO;
using InstantCraft = ApiEquipmentInstantCraftVO;
using CancelCraft = ApiEquipmentCancelCraftVO;
using Collect = ApiEquipmentCollectVO;
using Decompose = ApiEquipmentDecomposeVO;
using Equip = ApiEquipmentEquipVO;
using Unequip = ApiEquipmentUnequipVO;

const NetEntry<ApiEquipmentListVO> EQUIPMENT_LIST { {
    .code = SendAPI::EQUIPMENT_LIST, .road = NetRoad::Send },
    { Part(&ApiEquipmentListVO::equip_list, &InitPieces), CallBack() } };

const NetEntry<ApiEquipmentOnListVO> EQUIPMENT_ON_LIST { {
    .code = SendAPI::EQUIPMENT_ON_LIST, .road = NetRoad::Send },
    { Part(&ApiEquipmentOnListVO::equip_on_list, &SeedWorn) } };

// The reply starts a timed job, so the worker is seeded along with the piece. No callback step is
// listed: the caller follows progress through its indicator and the models.
const NetEntry<Craft> EQUIPMENT_COMBINE { {
    .code = SendAPI::EQUIPMENT_COMBINE, .road = NetRoad::Send,
    .keys = { K::Int32("et_id"), K::Int32("p0"), K::Int32("p1"), K::Int32("p2"), K::Int32("p3"), K::Int64("sub_equip") },
    .busy = NetBusy::Caller },
    { PlayCraftSound<Craft>, SeedWorker(&Craft::job), SeedResource(&Craft::player_resource), Piece(&Craft::equip_info),
        ChangeItems(&Craft::inventory), Piece(&Craft::sub_equip) } };

// NetGold::Of refers to the price by key text, so "gems" must match the key in the list above it.
// ApplyInstantPiece comes first, which means the caller's callback runs before the resources, the
// inventory and the sub_equip piece are applied.
const NetEntry<InstantCraft> EQUIPMENT_COMBINE_IMMEDIATELY { {
    .code = SendAPI::EQUIPMENT_COMBINE_IMMEDIATELY, .road = NetRoad::Send,
    .keys = { K::Int32("et_id"), K::Int32("p0"), K::Int32("p1"), K::Int32("p2"), K::Int32("p3"), K::Int64("sub_equip"), K::Int32("gems") },
    .gold = NetGold::Of("gems"), .busy = NetBusy::Caller },
    { ApplyInstantPiece, SeedResource(&InstantCraft::player_resource), ChangeItems(&InstantCraft::inventory), Piece(&InstantCraft::sub_equip) } };

// The job is handled last, so whoever reacts to CANCEL_WORKER finds the resources, items and
// sub_equip piece already applied.
const NetEntry<CancelCraft> CANCEL_EQUIPMENT_COMBINE_JOB { {
    .code = SendAPI::CANCEL_EQUIPMENT_COMBINE_JOB, .road = NetRoad::Send,
    .keys = { K::Int64("job_id") } },
    { SeedResource(&CancelCraft::player_resource), ChangeItems(&CancelCraft::inventory), Piece(&CancelCraft::sub_equip),
        Part(&CancelCraft::job, &CancelCraftJob) } };

// The callback is its own step at the end, after the piece and the job, in contrast to the instant
// craft, where it is tied to the piece.
const NetEntry<Collect> EQUIPMENT_COLLECT { {
    .code = SendAPI::EQUIPMENT_COLLECT, .road = NetRoad::Send,
    .keys = { K::Int64("job_id") } },
    { Piece(&Collect::equip_info), SeedWorker(&Collect::job), BackWithPiece<Collect> } };

// The decomposed piece is updated before the rewards dialog is announced.
const NetEntry<Decompose> EQUIPMENT_DECOMPOSE { {
    .code = SendAPI::EQUIPMENT_DECOMPOSE, .road = NetRoad::Send,
    .keys = { K::Int64("e_id") }, .busy = NetBusy::Caller },
    { Piece(&Decompose::equip_info), Part(&Decompose::rewards, &ApplyBreakRewards) } };

// The worn map, the piece and the config are all listed before the callback, so a caller
// refreshing its view there reads the finished state.
const NetEntry<Equip> EQUIP_ITEM { {
    .code = SendAPI::EQUIP_ITEM, .road = NetRoad::Send,
    .keys = { K::Int64("e_id") }, .busy = NetBusy::Caller },
    { Part(&Equip::equip_on_list, &SeedWorn), Piece(&Equip::equip_info), SeedConfig(&Equip::player_config), CallBack() } };

// The reply is applied as a worn map and a config, with no single piece and no callback, so
// OnUnEquipItem offers none.
const NetEntry<Unequip> UNEQUIP_ITEM { {
    .code = SendAPI::UNEQUIP_ITEM, .road = NetRoad::Send,
    .keys = { K::Int64("e_id"), K::Int32("e_pos") }, .busy = NetBusy::Caller },
    { Part(&Unequip::equip_on_list, &SeedWorn), SeedConfig(&Unequip::player_config) } };

// The condition under which m_all is sent, shared by the two material entries.
constexpr std::string_view ALL_SETS = "every possible set";

const NetEntry<MaterialCombineVO> MATERIAL_COMBINE { {
    .code = SendAPI::MATERIAL_COMBINE, .road = NetRoad::Send,
    .keys = { K::Int32("m_id"), K::Int32("m_all").Only(ALL_SETS) }, .busy = NetBusy::Caller },
    { ApplyMaterials<ItemNotication::MATERIAL_COMBINE_UPDATE> } };

// Differs from MATERIAL_COMBINE only in its request code and in the notification its step sends.
const NetEntry<MaterialCombineVO> MATERIAL_DECOMPOSE { {
    .code = SendAPI::MATERIAL_DECOMPOSE, .road = NetRoad::Send,
    .keys = { K::Int32("m_id"), K::Int32("m_all").Only(ALL_SETS) }, .busy = NetBusy::Caller },
    { ApplyMaterials<ItemNotication::MATERIAL_DECOMPOSE_UPADTE> } };

// The bag, hole and gem requests send their price unchecked: the server refuses short gold.
const NetEntry<ApiUnlockBoxVO> UNLOCK_EQUIPMENT_SLOT { {
    .code = SendAPI::UNLOCK_EQUIPMENT_SLOT, .road = NetRoad::Send,
    .keys = { K::Int32("item_id"), K::Int32("item_count"), K::Int32("gold") } },
    { CallBack(), SeedConfig(&ApiUnlockBoxVO::player_config), SeedResource(&ApiUnlockBoxVO::player_resource),
        ChangeItems(&ApiUnlockBoxVO::inventory), NotifySlots } };

// The callback comes last here, after the piece, items and resources, so it can read the opened
// hole from the models.
const NetEntry<ApiEquipOpenHole> PLAYER_EQUIP_OPEN_HOLE { {
    .code = SendAPI::PLAYER_EQUIP_OPEN_HOLE, .road = NetRoad::Send,
    .keys = { K::Int64("equip_id"), K::Int32("hole_pos"), K::Int32("item_type"), K::Int32("gold") } },
    { SeedConfig(&ApiEquipOpenHole::player_config), Piece(&ApiEquipOpenHole::equip_info), ChangeItems(&ApiEquipOpenHole::inventory),
        SeedResource(&ApiEquipOpenHole::player_resource), CallBack() } };

// The inventory is used twice: ChangeItems stores the counts, and NotifyGems announces them at the
// end. The caller's callback runs between the two, before listeners hear of the change.
const NetEntry<ApiGemCombine> PLAYER_EQUIP_GEM_COMPOSE { {
    .code = SendAPI::PLAYER_EQUIP_GEM_COMPOSE, .road = NetRoad::Send1,
    .keys = { K::Int32("use_gem_type"), K::Int32("gem_count"), K::Int32("item_type"), K::Int32("gold") }, .busy = NetBusy::Caller },
    { SeedConfig(&ApiGemCombine::player_config), ChangeItems(&ApiGemCombine::inventory), SeedResource(&ApiGemCombine::player_resource),
        CallBack(), Part(&ApiGemCombine::inventory, &NotifyGems) } };

const NetEntry<ApiGemUnInlay> PLAYER_EQUIP_GEM_UN_INLAY { {
    .code = SendAPI::PLAYER_EQUIP_GEM_UN_INLAY, .road = NetRoad::Send,
    .keys = { K::Int64("equip_id"), K::Int32("hole_pos"), K::Int32("item_type"), K::Int32("gold") } },
    { SeedConfig(&ApiGemUnInlay::player_config), Piece(&ApiGemUnInlay::equip_info), ChangeItems(&ApiGemUnInlay::inventory),
        SeedResource(&ApiGemUnInlay::player_resource), CallBack() } };

// Setting a gem has no price key and no resource step, and its item counts come from the member
// item where the neighbouring entries read inventory.
const NetEntry<ApiGemInlay> PLAYER_EQUIP_GEM_INLAY { {
    .code = SendAPI::PLAYER_EQUIP_GEM_INLAY, .road = NetRoad::Send1,
    .keys = { K::Int64("equip_id"), K::Int32("hole_pos"), K::Int32("gem_type") } },
    { SeedConfig(&ApiGemInlay::player_config), Piece(&ApiGemInlay::equip_info), ChangeItems(&ApiGemInlay::item), CallBack() } };

// The one place that sends the wearing request, reached directly or from the confirmation dialog.
// It takes its arguments by value because the dialog's handler runs after OnEquipItem has
// returned.
void SendEquip(int64_t EquipmentID, NetProxy::Indicator vo, std::function<void()> callback)
{
    NetCall(EQUIP_ITEM).Args(EquipmentID).Busy(std::move(vo)).Callback(std::move(callback)).Send();
}

}

void NetProxy::OnEquipmentList(std::function<void()> callback) { NetCall(EQUIPMENT_LIST).Args().Callback(std::move(callback)).Send(); }

void NetProxy::OnEquipmentOnList() { NetCall(EQUIPMENT_ON_LIST).Args().Send(); }

void NetProxy::OnEquipmentCraft(int32_t et_id, int32_t p0, int32_t p1, int32_t p2, int32_t p3, int64_t sub_equip_id, Indicator vo)
{
    NetCall(EQUIPMENT_COMBINE).Args(et_id, p0, p1, p2, p3, sub_equip_id).Busy(std::move(vo)).Send();
}

void NetProxy::OnEquipmentInstantCraft(int32_t et_id, int32_t p0, int32_t p1, int32_t p2, int32_t p3, int64_t sub_equip_id, int32_t gems,
    std::function<void(int64_t)> callback, Indicator vo)
{
    // The callback goes through Local instead of Callback because it needs the new piece's id,
    // which BackWithPiece reads from the reply.
    NetCall(EQUIPMENT_COMBINE_IMMEDIATELY)
        .Args(et_id, p0, p1, p2, p3, sub_equip_id, gems)
        .Local(PieceCallback(std::move(callback)))
        .Busy(std::move(vo))
        .Send();
}

void NetProxy::OnEquipmentCancelCraft(int64_t job_id) { NetCall(CANCEL_EQUIPMENT_COMBINE_JOB).Args(job_id).Send(); }

void NetProxy::OnEquipmentCollect(int64_t job_id, std::function<void(int64_t)> callback, ErrorCallback error)
{
    // The Send road hands over the error record and this method's ErrorCallback accepts it, so no
    // wrapper is needed.
    NetCall(EQUIPMENT_COLLECT).Args(job_id).Local(PieceCallback(std::move(callback))).OnError(std::move(error)).Send();
}

void NetProxy::OnEquipmentDecompose(int64_t EquipmentID, Indicator vo)
{
    NetCall(EQUIPMENT_DECOMPOSE).Args(EquipmentID).Busy(std::move(vo)).Send();
}

void NetProxy::OnEquipItem(int64_t EquipmentID, Indicator vo, std::function<void()> callback)
{
    auto equip = EquipProxy::Instance();
    // A missing EquipProxy and an unknown id both give a null piece and end in the same refusal
    // below.
    auto piece = equip ? equip->getPlayerEquipVO(EquipmentID) : nullptr;
    // The level and special-piece tests need the piece: one the player does not hold is
    // not asked for.
    if (!piece) {
        ZRLog::PrintfError("equipping piece " + std::to_string(EquipmentID) + ", which the player does not hold; request not sent");
        return;
    }
    auto player = PlayerProxy::Instance();
    // A level equal to the requirement is enough: with EQUIP_LV 20, a level 19 player gets the
    // notice and a level 20 player goes on. If the table row or the player is missing, the test is
    // passed over and the request can still be sent.
    if (piece->equipmentGDS && player && piece->equipmentGDS->EQUIP_LV > player->Level()) {
        ZRAlert::Show(ZR::Translate("alert.notice.equipment.not_reach_level"), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "",
            nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
        return;
    }
    // Only a special piece with JobID 0 asks first; one that already has a job is sent directly.
    // The handler captures copies of the id, indicator and callback, since references to the
    // parameters would dangle by the time the player answers.
    if (piece->isSpecialEquip() && piece->JobID == 0) {
        // Wearing it starts its clock: the player confirms first.
        ZRAlert::Show(ZR::Translate("redconfirm.warning.equip.special"), ZR::Translate("common.warning"), ZRClient::ALERT_LEVEL::WARNING,
            ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.confirm"),
            [EquipmentID, vo, callback] { SendEquip(EquipmentID, vo, callback); }, nullptr, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
        return;
    }
    SendEquip(EquipmentID, std::move(vo), std::move(callback));
}

void NetProxy::OnUnEquipItem(int64_t e_id, int32_t e_pos, Indicator vo)
{
    NetCall(UNEQUIP_ITEM).Args(e_id, e_pos).Busy(std::move(vo)).Send();
}

void NetProxy::OnMaterialCombine(int32_t ItemID, Indicator indicator, bool isAll)
{
    // The flag is either 1 or absent, never 0: isAll true sends m_id and m_all=1, isAll false
    // sends m_id alone.
    NetCall(MATERIAL_COMBINE).Args(ItemID, isAll ? std::optional<int32_t>(1) : std::nullopt).Busy(std::move(indicator)).Send();
}

void NetProxy::OnMaterialDecompose(int32_t ItemID, Indicator indicator, bool isAll)
{
    NetCall(MATERIAL_DECOMPOSE).Args(ItemID, isAll ? std::optional<int32_t>(1) : std::nullopt).Busy(std::move(indicator)).Send();
}

// UNLOCK_EQUIPMENT_SLOT lists its callback first, so it runs before the config, resources and
// items are applied. A caller that needs the new slot state should listen for
// UPDATE_EQUIPMENT_SLOT, which is sent last.
void NetProxy::OnUnLockEquipmentSlot(int32_t ItemID, int32_t ItemCount, int32_t price, std::function<void()> callback, std::function<void()> error)
{
    NetCall(UNLOCK_EQUIPMENT_SLOT).Args(ItemID, ItemCount, price).Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}

void NetProxy::OnEquipOpenHole(int64_t equip_id, int32_t hole_pos, int32_t item_type, int32_t price, std::function<void()> callback,
    std::function<void()> error)
{
    // This entry uses the Send road, where an error callback without arguments goes through
    // OnFailed.
    NetCall(PLAYER_EQUIP_OPEN_HOLE).Args(equip_id, hole_pos, item_type, price).Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}

void NetProxy::OnGemCombine(int32_t use_gem_type, int32_t gem_count, int32_t item_type, int32_t price, Indicator indicator,
    std::function<void()> callback, std::function<void()> error)
{
    // On the Send1 road the same kind of callback goes through OnError, so changing the entry's
    // road means changing this call too.
    NetCall(PLAYER_EQUIP_GEM_COMPOSE)
        .Args(use_gem_type, gem_count, item_type, price)
        .Busy(std::move(indicator))
        .Callback(std::move(callback))
        .OnError(std::move(error))
        .Send();
}

void NetProxy::OnGemUnInlay(int64_t equip_id, int32_t hole_pos, int32_t item_type, int32_t price, std::function<void()> callback,
    std::function<void()> error)
{
    NetCall(PLAYER_EQUIP_GEM_UN_INLAY).Args(equip_id, hole_pos, item_type, price).Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}

void NetProxy::OnGemInlay(int64_t equip_id, int32_t hole_pos, int32_t gem_type, std::function<void()> callback, std::function<void()> error)
{
    // Takes no price, and its argument order follows the keys: the piece, the hole, then the gem.
    NetCall(PLAYER_EQUIP_GEM_INLAY).Args(equip_id, hole_pos, gem_type).Callback(std::move(callback)).OnError(std::move(error)).Send();
}
