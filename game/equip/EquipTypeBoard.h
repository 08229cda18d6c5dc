#pragma once
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISlider;
}
class UIHelpContent;

// The blacksmith's equipment board ("equip_type_board_content"): the six kinds, the sets,
// the event equipment, the storage box and the panel of the crafting job now running.
class EquipTypeBoard final : public ZRContent {
public:
    static constexpr std::array<std::string_view, 6> KINDS { "common.weapons", "common.helmets", "common.armors", "common.armor_set",
        "common.foot_armor", "common.accessories" };

    engine::Weak<engine::UILabel> lblSilver;
    std::array<engine::Weak<engine::UILabel>, 6> lblKinds;
    engine::Weak<engine::UILabel> lblSets;
    engine::Weak<engine::SceneObject> lockSet;
    engine::Weak<engine::UILabel> lblEvents;
    engine::Weak<engine::UILabel> lblStorage;
    engine::Weak<engine::UIButton> btnHelp;
    // The template's panel until the board is created, its copy after.
    engine::Weak<UIHelpContent> helpContent;
    // The crafting panel; its effects have children named "1" to "8".
    engine::Weak<engine::SceneObject> craftingPanel;
    engine::Weak<engine::SceneObject> effects;
    engine::Weak<engine::UILabel> lblWorkerName;
    engine::Weak<engine::UILabel> lblWorkerTime;
    engine::Weak<engine::UISlider> workerProgress;
    engine::Weak<engine::UILabel> lblDetails;

    ZRClient::WorkerPtr worker;

    void initData();
    void setSilver();
    void setWorker();
    // The panel's once-a-second refresh.
    void UpdateWorkerTime();
    // The effect kind of a crafting job's class: EQUIP_TYPE for a normal class, 7 or 8
    // for the special ones, else 0; 0 without a class row.
    static int32_t EffectKind(int32_t equipClass);
    // The crafting content of the quality-6 piece of the job's class in this window.
    static void ShowJobClass(const ZRClient::WorkerPtr& job, ZRContent& from);

    void OnClickKind();
    void OnClickSets();
    void OnClickEvents();
    void OnClickStorage();
    void OnClickDetails();
    void OnClickHelp();

    std::string WindowId() const;
    std::string_view TypeName() const override { return "EquipTypeBoard"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

// The job notifications of the board and of the set list: a finished job closes the
// dialog and takes the city to the blacksmith, a cancelled one hides the panel.
class EquipTypeBoardMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "EquipTypeBoardMediator";
    static constexpr float MOVE_SECONDS = 0.5f;
    explicit EquipTypeBoardMediator(const std::shared_ptr<EquipTypeBoard>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnCreate(const std::any& data) override;
    // Hides the window and sends the city to the blacksmith when it has one.
    static void CloseToBlacksmith(const std::string& windowId);

    bool isDoingWork { false };

private:
    std::shared_ptr<EquipTypeBoard> ActiveView() const;
    std::weak_ptr<EquipTypeBoard> m_view;
};
