/*
 * Tracks what is shown over the city: flags by job or building id; bars, sleep, training and boost
 * animations by slot id. Templates come in through the weak references and are copied on demand.
 * Flags and bars are held by shared pointers, animations and special flags weakly, so an entry may
 * refer to an object that is already gone. For help, free and collection flags, the plain Remove
 * blocks an id and the Final calls free it again. OnCollectionClick passes a building on to the
 * subscribers of OnCollect.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/city/BuildingVO.h"
#include "game/city/HandlerList.h"
#include "game/city/Worker.h"
#include "game/troops/TroopVO.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}
class City;
class CityFlag;
class CityWorkerBar;
class CollectionFlag;
class Slot;
class TroopCollectAnimation;

// The overlay over the city's slots: collection, help and free flags per building or job,
// a job bar per slot, the sleeping, training, blacksmith and production-boost animations,
// the level-up particles and the three special-offer flags. It keeps no game state: only
// what it shows, and the ids whose flag was taken down while a request runs.
class InCityUI final : public engine::Cloneable<InCityUI> {
public:
    static constexpr float FLAG_SCALE = 0.03f;
    static constexpr float ANIMATION_SCALE = 0.02f;
    static constexpr float FLAG_RAISE = 1.5f;
    // Both are taken off a new bar's local height, 1.66 in all.
    static constexpr float BAR_LOWER_1 = 0.76f, BAR_LOWER_2 = 0.9f;
    // In the flag's own units: at a scale of 0.03, a width of 150 spans 4.5 parent units.
    static constexpr engine::Vector3 FLAG_COLLIDER_SIZE { 150, 150, 1 };
    static constexpr engine::Vector3 CASTLE_COLLIDER_CENTER { 0, 108, 0 };
    static constexpr engine::Vector3 COLLIDER_CENTER { 0, 10, 0 };
    // Serves both as the first wait and as the period of the refresh calls.
    static constexpr float REFRESH_PERIOD = 1;
    static constexpr float UPGRADE_EFFECT_TIME = 1;
    // Doubles as the object's name under the overlay. The effect is looked up by it, first to be
    // reused and later to be destroyed, so every use must go through this constant.
    static constexpr std::string_view CASTLE_EFFECT_NAME = "Castle_ResurrectionLight_Circle(Clone)";
    static constexpr std::string_view BUILDING_EFFECT_NAME = "Building_ResurrectionLight_Circle(Clone)";
    // The particle child that is not switched on for a level-up of the walls.
    static constexpr std::string_view WALL_SPIKES = "CFXM3 Spikes";
    // Also selects the template: this name takes the free flag, the other two take the peddler
    // flag.
    static constexpr std::string_view SMALL_GAME_FLAG = "SmallGameFreeFlag";
    static constexpr std::string_view MERCHANT_FLAG = "MerchantPeddler";
    static constexpr std::string_view BIGSHIP_FLAG = "BigShipPeddler";

    engine::Weak<engine::SceneObject> circleMenu;
    // Without this holder no flag can be placed, the special ones included.
    engine::Weak<CityFlag> flag;
    engine::Weak<TroopCollectAnimation> TroopCollectingAni;
    engine::Weak<CityWorkerBar> workeBarPrefab;
    engine::Weak<engine::SceneObject> BlacksmithWorkingAni, buildingSleepAni, resourceUpAni, buildingUpgradeEffect, castleUpgradeEffect;
    engine::Weak<engine::UILabel> wheelGameTitle;
    HandlerList<ZRClient::BuildingPtr> OnCollect;
    // Help and free flags are keyed by job id, collection flags by building id. The maps allow one
    // job a help flag and a free flag at the same time.
    std::map<int64_t, std::shared_ptr<CollectionFlag>> collectionHelpFlag, collectionFreeFlag, collectionFlag;
    // Job ids and building ids share this list. While an id is in it, no new flag is placed for
    // that id.
    std::vector<int64_t> removeCollectFlags;
    std::map<int64_t, std::shared_ptr<CityWorkerBar>> workerBarDic;
    // Holds the slot, not an animation object: the training building runs its own animator, and
    // hiding it goes through the slot remembered here.
    std::map<int64_t, engine::Weak<Slot>> trainbuildingWorkingAniDic;
    // A single reference, so one blacksmith animation is tracked for the whole city.
    engine::Weak<engine::SceneObject> blacksmithWorkingAniDic;
    // The Show methods look these up with the index operator, which leaves an empty entry behind,
    // so an entry alone does not mean that something is shown.
    std::map<int64_t, engine::Weak<engine::SceneObject>> buildingSleepAniDic, resourceUpAniDic;
    // An expired reference counts as not shown, so the flag can then be placed again.
    engine::Weak<CollectionFlag> smallGameFreeFlag, merchantPeddlerFlag, bigshipPeddlerFlag;

    InCityUI() = default;
    // A copy shows nothing of the original's.
    InCityUI(const InCityUI& other);

    // Help flags (job ids).
    void ShowHelp(const std::shared_ptr<Slot>& slot, const ZRClient::WorkerPtr& job);
    void RemoveHelp(int64_t jobId);
    void ShowHelpFinal(int64_t jobId);
    void RemoveHelpFinal(int64_t jobId);
    void RemoveHelpFinalBySlot(const std::shared_ptr<Slot>& slot);
    bool HaveHelpFlag(const ZRClient::WorkerPtr& job) const;
    // Free-finish flags (job ids).
    void ShowFree(const std::shared_ptr<Slot>& slot, const ZRClient::WorkerPtr& job, std::function<void()> showHelp, std::function<void()> removeHelp);
    void RemoveFree(int64_t jobId);
    void ShowFreeFinal(int64_t jobId);
    void RemoveFreeFinal(int64_t jobId);
    void RemoveFreeFinalBySlot(const std::shared_ptr<Slot>& slot);
    bool HaveFreeFlag(const ZRClient::WorkerPtr& job) const;
    // Collection flags (building ids); id is the equipment class on the blacksmith's.
    void ShowResource(const std::shared_ptr<Slot>& slot, const ZRClient::BuildingPtr& building, int32_t id);
    void RemoveResource(const ZRClient::BuildingPtr& building);
    void ShowResourceFinal(const ZRClient::BuildingPtr& building);
    void RemoveResourceFinal(const ZRClient::BuildingPtr& building);
    bool HaveCollectFlag(const ZRClient::BuildingPtr& building) const;
    bool isRemoveCollectContains(int64_t id) const;
    void OnCollectionClick(ZRClient::BuildingPtr building) { OnCollect.Raise(building); }
    void updateResource();
    void updateCastleFire() { }

    // Troop type -> count before the collect, and the troops after it.
    void ShowTroopCollectAni(const std::shared_ptr<Slot>& slot, const std::map<int32_t, int32_t>* resTroops,
                             const std::vector<ZRClient::TroopPtr>* curTroops);

    void ShowProgressBar(const std::shared_ptr<Slot>& slot, float fraction, const std::string& time, const std::string& icon);
    void RemoveProgressBar(const std::shared_ptr<Slot>& slot);
    void ShowBuildingSleepAni(const std::shared_ptr<Slot>& slot);
    void RemoveBuildingSleepAni(const std::shared_ptr<Slot>& slot);
    void showTrainBuildingWorkingAni(const std::shared_ptr<Slot>& slot);
    void hideTrainBuildingWorkingAni(const std::shared_ptr<Slot>& slot);
    void ShowBlacksmithWorkingAni(const std::shared_ptr<Slot>& slot);
    void RemoveBlacksmithWorkingAni(const std::shared_ptr<Slot>& slot);
    void ShowResourceUpAni(const std::shared_ptr<Slot>& slot);
    void RemoveResourceUpAni(const std::shared_ptr<Slot>& slot);
    void showBuildingUpgradeEffect(const std::shared_ptr<Slot>& slot);
    void hideBuildingUpgradeEffect();

    void ShowSmallGameFreeFlag();
    void RemoveSmallGameFreeFlag();
    void ShowMerchantPeddlerFlag();
    void RemoveMerchantPeddlerFlag();
    void ShowBigshipPeddlerFlag();
    void RemoveBigshipPeddlerFlag();

    // Leaving for the map: flags, pending ids, bars, boosts and working animations go;
    // sleep animations and the special flags stay.
    void removeAllAnimation();
    void RemoveAllCollectionFlags();
    void RemoveAllProgressBar();
    void RemoveAllResourceUpAni();
    void RemoveAllBuildingWorkingAni();
    void RemoveAllBuildingSleepAni();

    std::string_view TypeName() const override { return "InCityUI"; }
    const engine::MethodTable& Methods() const override;
    // No work is done per frame; what repeats or is delayed goes through timers started by method
    // name.
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    std::shared_ptr<CollectionFlag> PlaceFlag(const std::shared_ptr<CollectionFlag>& tmpl, const std::shared_ptr<Slot>& slot, bool overCastle);
    std::shared_ptr<CollectionFlag> ResourceTemplate(int32_t type) const;
    // Unlike PlaceFlag, which hangs copies beside the holder, this hangs them under the overlay
    // itself.
    std::shared_ptr<engine::SceneObject> MakeUnder(const engine::SceneObject& tmpl, float scale, const std::shared_ptr<Slot>& slot);
    std::shared_ptr<engine::SceneObject> SpecialFlag(std::string_view name);
    void Pend(int64_t id);
    void Unpend(int64_t id);
};
