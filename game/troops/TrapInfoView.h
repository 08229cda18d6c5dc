/*
 * Declares the page for one trap type and the mediator that works beside it. The page keeps weak
 * references to its widgets, together with the chosen count and the costs and flags that belong to
 * it. Orders leave through two handler lists that carry a troop record and a count, and the
 * mediator has a method with matching parameters for each list. The mediator in turn holds the
 * page weakly, so neither the widgets nor the page are kept alive from here.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/city/HandlerList.h"
#include "game/city/Worker.h"
#include "game/troops/TroopVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
// Forward declarations are enough for the weak members below; a source that calls into these
// widgets has to include their own headers.
class UIWidget;
class UIButton;
class UIInput;
class UILabel;
class UISlider;
class UISprite;
class UITexture;
}
class WorkerSpeedAndCancelBar;

// One trap type: its figures and stars, and below them the building form, a notice (locked
// by research, or no room), or the job bar while this very type is being built.
class TrapInfoView final : public ZRContent {
public:
    // The same text as TrapView::INFO_CONTENT_ID, by which a tapped cell opens this page; the two
    // have to change together.
    static constexpr std::string_view CONTENT_ID = "trap_info_content";
    static constexpr std::string_view RESEARCH_CONTENT_ID = "researchcitydefview_content";

    engine::Weak<engine::UILabel> lblAttack, lblPower, lblOwner, lblHp, lblSpeed, lblDefense, lblLoad, lblUpKeep;
    engine::Weak<engine::UILabel> lblAttackName, lblPowerName, lblOwnerName, lblHpName, lblSpeedName, lblDefenseName, lblLoadName, lblUpKeepName;
    std::array<engine::Weak<engine::UISprite>, 5> AttackStars, DefenseStars, HPStars;
    engine::Weak<engine::UILabel> lblTrapDesc;
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::SceneObject> indictor;
    engine::Weak<engine::SceneObject> group, trainGroup, warningGroup, workerGroup;
    engine::Weak<engine::UISprite> icoTime, icoGold;
    engine::Weak<engine::UIWidget> timeContainer, goldContainer;
    engine::Weak<engine::UILabel> lblWaringInfo, lblResearch;
    engine::Weak<engine::UIButton> researchBtn, btnTrain;
    engine::Weak<WorkerSpeedAndCancelBar> workerBarPrefab, workerBar;
    engine::Weak<engine::UILabel> lblFood, lblWood, lblStone, lblOre, lblTrainTime, lblTrainGold, lblTrain, lblTrainNow, labelbusy;
    engine::Weak<engine::UISlider> slider;
    engine::Weak<engine::UIInput> txtTroopNum;

    ZRClient::TroopPtr _troopVO;
    int32_t _currentTrapsTotalCount { 0 };
    ZRClient::WorkerPtr worker;
    bool isTrain { false };
    int32_t currentCount { 0 };
    int32_t trainNum { 0 };
    int32_t needFood { 0 }, needWood { 0 }, needStone { 0 }, needOre { 0 }, needTime { 0 };
    // One flag for each of the four resource costs above. The time has none, and neither does the
    // gold price below.
    bool isFoodEnough { false }, isWoodEnough { false }, isStoneEnough { false }, isOreEnough { false };
    int32_t instantTrainGold { 0 };
    bool isLock { false };
    bool isTweenRotationPlay { false };

    HandlerList<const ZRClient::TroopPtr&, int32_t> OnTrainHandler, OnTrainNowHandler;

    // std::any hides the record's type from the compiler, so a caller passing another type still
    // builds and the mismatch shows only at run time.
    void SetData(const std::any& data, bool isInit);
    void checkTrapTrain();
    // Can be below 1, and Clamp still gives 1 then: with a maximum of 0, a clamped count of 1 does
    // not prove that one trap can be built. Clamp takes 64 bits, so a count beyond the int32_t
    // range can be limited before it is narrowed.
    int32_t MaxTrainNum() const;
    void updateCostData();
    void SetTrapTrainNum(int32_t k);
    // The count kept within 1 .. MaxTrainNum; a maximum below 1 gives 1.
    int32_t Clamp(int64_t k) const;

    void OnSliderChangeValue();
    void OnSubmit();
    void onInputChangeValue() { }
    void onAddValue();
    void onSubValue();
    void onTrainTrap();
    void onTrainTrapNow();
    void onResearch();
    void playSameGroupTween();
    void OnGroupTweenFinished();

    std::string_view TypeName() const override { return "TrapInfoView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }

private:
    void SetSlider(int32_t k);
    void LoadPortrait();
};

class TrapInfoViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "TrapInfoViewMediator";
    // The base receives the view under its general type; m_view keeps the same view as a
    // TrapInfoView, so its own members are reached without a cast.
    explicit TrapInfoViewMediator(const std::shared_ptr<TrapInfoView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    void OnBack(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    // Shares its name with a handler list of the view, but is a function here; its parameters have
    // to stay equal to that list's.
    void OnTrainHandler(const ZRClient::TroopPtr& obj, int32_t trainNum);
    void OnTrainNowHandler(const ZRClient::TroopPtr& obj, int32_t trainNum);

private:
    std::shared_ptr<TrapInfoView> View() const;
    void UpdateTraps();
    std::weak_ptr<TrapInfoView> m_view;
    HandlerList<const ZRClient::TroopPtr&, int32_t>::Id m_train { 0 }, m_trainNow { 0 };
};
