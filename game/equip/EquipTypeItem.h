#pragma once
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include "game/equip/EquipVO.h"
#include "ui/list/ViewListItem.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}
class SpecialEquipTimer;

// A row of the equipment lists: in the crafting views one class at its top quality with
// its craft button and job timer; in the player view one owned piece, worn or not.
class EquipTypeItem final : public engine::Cloneable<EquipTypeItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "EquipTypeItem";
    static constexpr std::string_view TUTORIAL_ID = "FlangedButton";
    static constexpr float SPIN_STEP = 0.025f;
    static constexpr float SPIN_END = 1.02f;

    engine::Weak<engine::UISprite> bg;
    engine::Weak<engine::SceneObject> normal;
    engine::Weak<engine::SceneObject> empty;
    engine::Weak<engine::UILabel> lblEmpty;
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UITexture> quality;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> lblBuffs;
    engine::Weak<engine::SceneObject> craftGroup;
    engine::Weak<engine::UIButton> btnCraft;
    engine::Weak<engine::UILabel> lblCraft;
    engine::Weak<engine::SceneObject> jobGroup;
    engine::Weak<engine::UILabel> lblJobTime;
    engine::Weak<engine::UISprite> blueTime;
    engine::Weak<engine::SceneObject> playerGroup;
    engine::Weak<engine::UILabel> lblEquip;
    engine::Weak<engine::SceneObject> equipStatus;
    engine::Weak<SpecialEquipTimer> specialTimer;

    std::shared_ptr<ZRClient::EquipVO> equipVO;
    int32_t type { 0 };
    int32_t craftStatus { 0 };
    ZRClient::WorkerPtr worker;
    float fillAmount { 0 };
    bool invertFill { false };

    void initData(const std::shared_ptr<ZRClient::EquipVO>& piece, int32_t viewType);
    void setData(std::function<void()> callback);
    void setCraft();
    void setEquipStatus();
    // The job's time left, once a second while this class is in the forge.
    void UpdateJobTime();
    // The tutorial marker of the first row's button.
    void SetFirst(bool first);
    void OnClickButton();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "EquipTypeItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    void Update() override;
    void OnDestroy() override;
};
