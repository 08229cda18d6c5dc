#pragma once
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include "game/troops/TroopVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/list/ListEvent.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UIGrid;
class UIInput;
class UILabel;
class UISlider;
class UISprite;
class UITexture;
class TweenRotation;
}
class TroopListItem;
class WorkerSpeedAndCancelBar;

// The training screen of a troop building ("trooplist" of the window "trainTroops"): the
// family's troop types, normal tiers or advanced ones, the count to train with what it
// costs, and the family's running job in place of the controls on the row it trains.
class TroopList final : public ZRContent {
public:
    ListEvent<const std::vector<ZRClient::TroopPtr>&, int32_t> OnInfoHandler;
    ListEvent<const ZRClient::TroopPtr&, int32_t> OnTrainHandler;
    ListEvent<const ZRClient::TroopPtr&, int32_t> OnTrainNowHandler;

    engine::Weak<engine::UIGrid> troopGroup;
    engine::Weak<TroopListItem> itemPrefab;
    engine::Weak<TroopListItem> itemAdvancePrefab;
    engine::Weak<engine::UILabel> lblFood;
    engine::Weak<engine::UILabel> lblWood;
    engine::Weak<engine::UILabel> lblStone;
    engine::Weak<engine::UILabel> lblOre;
    engine::Weak<engine::UITexture> txtItem;
    engine::Weak<engine::UILabel> lblItem;
    engine::Weak<engine::UILabel> lblItemCost;
    engine::Weak<engine::UISprite> goldContainer;
    engine::Weak<engine::UISprite> icoGold;
    engine::Weak<engine::UILabel> lblTrainGold;
    engine::Weak<engine::UISprite> timeContainer;
    engine::Weak<engine::UISprite> icoTime;
    engine::Weak<engine::UILabel> lblTrainTime;
    engine::Weak<engine::UILabel> lblTrain;
    engine::Weak<engine::UILabel> lblTrainNow;
    engine::Weak<engine::UILabel> labelbusy;
    engine::Weak<engine::SceneObject> tip;
    engine::Weak<engine::UILabel> lblTip;
    engine::Weak<engine::SceneObject> group;
    engine::Weak<engine::TweenRotation> groupTween;
    engine::Weak<engine::UISlider> slider;
    engine::Weak<engine::UIInput> txtTroopNum;
    engine::Weak<engine::UIButton> btnTrain;
    engine::Weak<engine::UIButton> btnTrainNow;
    engine::Weak<engine::SceneObject> trainGroup;
    engine::Weak<engine::SceneObject> workerContent;
    engine::Weak<WorkerSpeedAndCancelBar> workerBarPrefab;
    engine::Weak<WorkerSpeedAndCancelBar> workerBar;

    std::vector<std::shared_ptr<TroopListItem>> items;
    ZRClient::TroopPtr currentTroopVO;
    int32_t trainNum { 0 };
    bool isFoodEnough { false };
    bool isWoodEnough { false };
    bool isStoneEnough { false };
    bool isOreEnough { false };
    bool isItemEnough { false };
    int32_t needTime { 0 };
    int32_t needFood { 0 };
    int32_t needWood { 0 };
    int32_t needStone { 0 };
    int32_t needOre { 0 };
    int32_t needItem { 0 };
    int32_t currentCount { 0 };
    int32_t currentSelectIndex { -1 };
    // Where the running job's type stands in the whole family list; -1 without a job.
    int32_t isTraningIndex { -1 };
    std::vector<ZRClient::TroopPtr> troopList;
    int32_t optype { 0 };
    int32_t preSelectIndex { -1 };
    bool isTweenRotationPlay { false };
    int32_t instantTrainGold { 0 };
    ZRClient::WorkerPtr worker;
    bool isLock { false };

    static constexpr int32_t NORMAL_LIST = 0;
    static constexpr int32_t ADVANCED_LIST = 1;
    // Tiers above it are advanced.
    static constexpr int32_t LAST_NORMAL_LEVEL = 8;
    static constexpr int32_t PRICE_GAP = 5;

    void SetData(int32_t troopType, const std::vector<ZRClient::TroopPtr>& family, int32_t type, bool isInit);
    void OnTroopTrainClick(int32_t index);
    void SetTroopTrainNum(int32_t count);
    // At least 1, also for a type that allows none.
    int32_t MaxTrainNum() const;
    // The row of troopList the running job trains; -1 for none.
    int32_t TrainingRow() const { return m_trainingRow; }

    void Train();
    void TrainNow();
    void OnAdd();
    void OnSub();
    void OnChangeValue();
    void OnSubmit();
    void OnClickTroopItem(int32_t index);
    void OnTroopInfoClick(int32_t index);
    void OnGroupTweenFinished();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "TroopList"; }
    bool WantsUpdate() const override { return false; }

private:
    void PlaceSlider(float value);
    void FlipPanel();
    int32_t m_trainingRow { -1 };
};
