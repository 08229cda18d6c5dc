/*
 * Declares the wall dialog's view and its mediator. A button press calls a small method of the
 * view, which raises one of three handler lists without arguments, so the view itself decides
 * nothing about repair, fire or gold. The mediator keeps a weak link to the view and one listener
 * id for each of those lists.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/city/HandlerList.h"
#include "game/city/Worker.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISlider;
class UITexture;
}
class UIHelpContent;

// The wall's defence against its capacity, its repair with the cool-down, the fill-up item
// and, while the city burns, the countdown and the gold to put the fire out.
class WallDefenseView final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "wall_defense_dialog";
    static constexpr std::string_view CONTENT_ID = "wall_defense";
    static constexpr std::string_view WINDOW_STYLE = "popwindow";
    static constexpr float REPAIR_STEP = 0.033f;
    // (216, 174, 174) of 255: the background while the city burns.
    static constexpr engine::Color FIRE_TINT { 0.84705883f, 0.68235296f, 0.68235296f, 1 };

    HandlerList<> OnRepairHandler, OnInstantRepairHandler, OnOutFireHandler;

    // BuildWallDefense in WallTemplates.cpp fills these. The links are weak, so the view does not
    // keep its widgets alive.
    engine::Weak<engine::UILabel> lblBuffTimeName, lblBuffTime, lblOutFire, lblGold, lblDefense, lblRepairTime, lblTips;
    engine::Weak<engine::UILabel> lblLossName, lblLoss, lblRepairRaiseName, lblRepairRaise, lblInstantRepair;
    // lblHelp is a button in spite of its prefix; it is bound to OnHelp.
    engine::Weak<engine::UIButton> btnGold, repairButton, instantRepaireButton, lblHelp;
    engine::Weak<engine::UISlider> slider;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::SceneObject> firebody, fireEffect;
    engine::Weak<engine::UITexture> txBg;

    int32_t defenseStart { 0 }, defenseEnd { 0 };
    float lerpTime { 0 };
    ZRClient::WorkerPtr m_fireWorker;

    void Init();
    void RefreshFireState(bool isFire, const ZRClient::WorkerPtr& fireWorker);
    void addDefense();
    void onTime(int32_t time);
    void delayUpdateDefense();
    void updateDefenceSlider();
    void RefreshRepairState();

    // Bound to the buttons.
    void OnRepair() { OnRepairHandler.Raise(); }
    // The template binds OnRepair, OnInstantRepair, OutFire and OnHelp by name, as strings, so
    // renaming one means changing its string there as well.
    void OnInstantRepair() { OnInstantRepairHandler.Raise(); }
    void OutFire() { OnOutFireHandler.Raise(); }
    void OnHelp();

    std::string_view TypeName() const override { return "WallDefenseView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBurningTime();
    void updateDefense();
    void delaySetDefense();
    // The value text with {0} = value and {1} = the capacity cut.
    void ShowDefense(int64_t value);
};

class WallDefenseViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "WallDefenseViewMediator";
    explicit WallDefenseViewMediator(const std::shared_ptr<WallDefenseView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    void UpdateCityFireState();
    void RepairWall();
    void OutFire();
    void InstantRepair();

private:
    // Goes with a weak link, so a caller must allow for the view being gone.
    std::shared_ptr<WallDefenseView> View() const;
    // This field alone does not keep the view alive.
    std::weak_ptr<WallDefenseView> m_view;
    // One id for each of the view's handler lists, 0 until a listener is added.
    HandlerList<>::Id m_repair { 0 }, m_outFire { 0 }, m_instant { 0 };
};
