#pragma once
#include "content/tables/ItemConstants.h"
#include "core/services/Service.h"
#include "engine/SceneObject.h"
#include "game/items/ItemVO.h"
#include "ui/frame/IHudPopup.h"
#include "ui/list/BaseListView.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class TweenPosition;
class UIButton;
class UILabel;
class UIPanel;
}
class ResQuickGetItem;

// The HUD's resource quick-get panel: it slides in beside the resource bar with the items
// that give one resource and the amount owned, uses a held item or buys and uses one, and
// slides out again. One panel, in the HUD's floating layer; while it is open the HUD's top
// panel is drawn above the rest. Installed as Service<IResQuickGetListView> while it lives,
// so that closing every window closes it too.
class ResQuickGetListView final : public BaseListView, public IResQuickGetListView {
public:
    // The HUD top panel's depth above the panel's own while open.
    static constexpr int32_t TOP_DEPTH_ABOVE = 9;
    static constexpr int USE_BUTTON_EXTRA_WIDTH = 112;
    static constexpr int GETUSE_BUTTON_EXTRA_WIDTH = 124;
    static constexpr int BUTTON_HEIGHT = 35;

    // The kind shown; NONE while closed or closing.
    ItemTypeConstants tab { ItemTypeConstants::NONE };
    engine::Weak<engine::UILabel> you_own;
    engine::Weak<engine::UILabel> use;
    engine::Weak<engine::UILabel> getuse;
    // Its parent is the price block.
    engine::Weak<engine::UILabel> price;
    engine::Weak<engine::UIButton> useButton;
    engine::Weak<engine::UIButton> getuseButton;
    engine::Weak<engine::TweenPosition> tweenPos;
    engine::Vector3 from {};
    engine::Vector3 to {};
    int32_t currItemID { -1 };
    engine::Weak<engine::UIPanel> mainPanel;
    int32_t org_top_depth { 0 };

    // Opens the panel for the kind, or switches it to the kind.
    void show(ItemTypeConstants itemType);
    // Slides out.
    void Hide() override;
    void clickClose() { Hide(); }
    void closeImmediately() override;
    bool isShow() const;
    void OnTweenFinish();
    void updateOwn();
    void updateOwn(ItemTypeConstants itemType);
    void setChangedItem(const ItemPtr& item);
    void clickItem(std::string id);
    void selectItem(int32_t id);
    void onClickItemUse();
    void onClickItemGetUse(std::string);
    void initData();
    void clearData() override;

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    bool isShowing() const override { return isShow(); }
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ResQuickGetListView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    void setUse(int32_t id);
    std::shared_ptr<ResQuickGetItem> VisibleRow(int32_t id) const;
    // Clears the resource bar's selection and gives the HUD top panel its depth back.
    void RestoreHud();
    void Request(const engine::Weak<engine::UIButton>& button, bool buy);
    ScopedService<IResQuickGetListView> m_service;
};
