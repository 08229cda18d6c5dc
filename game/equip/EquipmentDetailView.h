#pragma once
#include "engine/SceneObject.h"
#include "game/equip/EquipBuffText.h"
#include "game/equip/EquipVO.h"
#include "game/items/ItemVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class TweenScale;
class UIButton;
class UIGrid;
class UILabel;
class UITexture;
}
struct NetIndicatorVO;
class EquipDetailItem;
class SpecialEquipTimer;

// One piece of equipment or one gem item: icon, quality, name and level, its bonuses,
// holes and time limit; for a fresh piece the congratulation, for a reward preview an OK,
// for an owned piece its actions ("equip_detail_content").
class EquipmentDetailView final : public ZRContent {
public:
    static constexpr float OPEN_NEW = 0.3f;
    static constexpr float OPEN_OTHER = 0.15f;
    static constexpr float OPEN_FROM = 0.25f;

    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UITexture> iconFrame;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> lblGemLevel;
    engine::Weak<SpecialEquipTimer> specialTimer;
    engine::Weak<engine::SceneObject> equipAni;
    engine::Weak<engine::SceneObject> equip;
    engine::Weak<engine::SceneObject> collection;
    engine::Weak<engine::SceneObject> iap;
    engine::Weak<engine::UIButton> btnEquip;
    engine::Weak<engine::UILabel> lblEquip;
    engine::Weak<engine::UIButton> btnBreak;
    engine::Weak<engine::UILabel> lblBreak;
    engine::Weak<engine::UIButton> btnSet;
    engine::Weak<engine::UILabel> lblSet;
    engine::Weak<engine::UILabel> lblCongratulation;
    engine::Weak<engine::UILabel> lblEquipNow;
    engine::Weak<engine::UILabel> lblOk;
    // The bonus rows, made from the row template under the grid, one per row of buffs.
    engine::Weak<engine::UIGrid> buffGrid;
    engine::Weak<EquipDetailItem> buffItem;

    std::shared_ptr<ZRClient::EquipVO> equipVO;
    ItemPtr itemVO;
    int32_t type { 0 };
    EquipBuffText::TextTable buffs;
    // Set once the opening has ended: only then does a close play.
    bool isReverse { false };
    std::function<void(int64_t)> EquipHandler;
    std::function<void(int64_t, int32_t)> UnEquipHandler;

    // The piece (any type but 3) or the gem item (type 3); a record of another kind, or
    // a type 3 item that is no gem, shows nothing (logged).
    void InitUI(const std::any& record, int32_t type);
    void RefreshUI();
    void ReloadBuffs();
    void OnFinish();
    void OnClose();
    // The busy indicator of the equip button, locking the dismantle button.
    std::shared_ptr<NetIndicatorVO> EquipIndicator() const;

    void OnClickEquip();
    void OnClickBreak();
    void OnClickSet();
    void OnClickEquipNow();
    void OnClickOk();

    std::string_view TypeName() const override { return "EquipmentDetailView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void PlayOpening();
    void HideWindow();
    engine::Weak<engine::TweenScale> m_tween;
};

class EquipmentDetailViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "EquipmentDetailViewMediator";
    explicit EquipmentDetailViewMediator(const std::shared_ptr<EquipmentDetailView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;

private:
    void Equip(int64_t id);
    void UnEquip(int64_t id, int32_t position);
    std::weak_ptr<EquipmentDetailView> m_view;
};
