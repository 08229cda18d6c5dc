#pragma once
#include "engine/SceneObject.h"
#include "game/equip/EquipVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
}
class EquipTypeItem;
class SpecialEquipTimer;
class UIHelpContent;

// What the gem view opens on: an owned piece, and whether it offers dismantling.
struct EquipInlayData {
    std::shared_ptr<ZRClient::EquipVO> equipVO;
    bool isShowDismiss { false };
};

// One hole of the gem view: locked, open, or holding a gem with its bonuses.
class EquipInlayDetailItem final : public engine::Cloneable<EquipInlayDetailItem> {
public:
    static constexpr float TEXT_Y = -36;
    static constexpr float GEM_TEXT_Y = -48;

    engine::Weak<engine::UISprite> hole;
    engine::Weak<engine::UILabel> lblText;
    engine::Weak<engine::UILabel> lblGemName;
    engine::Weak<engine::UILabel> lblGemLevel;
    engine::Weak<engine::UITexture> gemIcon;
    engine::Weak<engine::UITexture> gemFrame;
    engine::Weak<engine::SceneObject> gem;
    engine::Weak<engine::SceneObject> add;
    engine::Weak<engine::SceneObject> lockMark;
    engine::Weak<engine::SceneObject> iconBg;
    engine::Weak<engine::UIButton> btnRemove;
    engine::Weak<engine::UIScrollView> scrollView;
    engine::Weak<engine::BoxCollider> dragArea;

    int32_t status { 0 };
    // Gem value, hole value, hole position 1..4.
    std::array<int32_t, 3> data {};

    void setData(int32_t status, std::array<int32_t, 3> data);
    void OnClickItem();
    void OnClickUninlay();

    std::string_view TypeName() const override { return "EquipInlayDetailItem"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void SetDrag(bool on, float y);
};

// One owned piece with its four holes: open a locked hole, choose a gem for an open one,
// take one out; wear, take off, dismantle, see the set ("equip_inlay_detail_content").
class EquipInlayDetail final : public ZRContent {
public:
    enum EquipInlayStatus : int32_t { OPEN_HOLE = 0, INLAYED = 1, LOCKED = 2 };
    static constexpr int32_t LOCKED_HOLE = 100;
    static constexpr float EQUIP_X_WITH_BREAK = 88;
    static constexpr float EQUIP_X_ALONE = 175;

    engine::Weak<EquipTypeItem> equipItem;
    engine::Weak<engine::UIButton> btnEquip;
    engine::Weak<engine::UIButton> btnBreak;
    engine::Weak<engine::UILabel> lblBreak;
    engine::Weak<engine::UIButton> btnSetHelp;
    engine::Weak<engine::UIButton> btnHelp;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<SpecialEquipTimer> specialTimer;
    engine::Weak<engine::UIGrid> grid;
    // The hole rows under the grid, in its order, read when the view is created.
    std::vector<engine::Weak<EquipInlayDetailItem>> items;

    std::shared_ptr<ZRClient::EquipVO> equipVO;
    bool isShowDismiss { false };

    static int32_t StatusOf(int32_t hole, int32_t gem);
    void initData(const EquipInlayData& data);
    // The rows after the piece's holes are drawn.
    void FillHoles();
    void ClickItem(std::shared_ptr<EquipInlayDetailItem> row);
    // {gem level, hole position}.
    void ClickUninlay(std::array<int32_t, 2> levelAndPosition);
    void clickEquipButton(std::any row);
    void OnClickBreak();
    void OnClickSetHelp();
    void OnClickHelp();
    void ShowHelpButton();

    std::string_view TypeName() const override { return "EquipInlayDetail"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    bool m_helpMade { false };
};

class EquipInlayDetailMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "EquipInlayDetailMediator";
    explicit EquipInlayDetailMediator(const std::shared_ptr<EquipInlayDetail>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    std::weak_ptr<EquipInlayDetail> m_view;
    int64_t m_id { 0 };
    bool m_isShowDismiss { false };
};
