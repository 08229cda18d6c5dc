#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}
class DragonVO;

// One hatched dragon offered to a march: icon, heart, name, status and level, and the
// selection frame.
class DragonMarchSelectItem final : public engine::Cloneable<DragonMarchSelectItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "DragonMarchSelectItem";

    std::shared_ptr<DragonVO> vo;
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::SceneObject> select;
    engine::Weak<engine::UISprite> intimacy;
    engine::Weak<engine::UILabel> name;
    engine::Weak<engine::UILabel> status;
    engine::Weak<engine::UILabel> level;

    using ViewListItem::SetData;
    void SetData(const std::shared_ptr<DragonVO>& dragon, int index, bool isSelect);
    void setSelected(bool isSelected);
    // Home or not on a march, and idle or travelling with time left.
    bool isCanDeploy() const;
    // "OnSelectDragon" with the row's index, up the hierarchy.
    void OnClickItem();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "DragonMarchSelectItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// The dragon chooser of the troop selection ("dragon_march_select", in the quick window):
// the callback gets the chosen dragon's type, or -1 for none, and the window closes.
class DragonMarchSelect final : public BaseListView {
public:
    using Callback = std::function<void(int32_t dragonType)>;

    std::vector<std::shared_ptr<DragonVO>> dragonList;
    Callback callback;
    int32_t selectIndex { -1 };
    bool isInit { false };
    engine::Weak<engine::UIButton> btnDeploy;
    engine::Weak<engine::UILabel> lblDeploy;

    // The hatched dragons in the proxy's order; the first call alone selects the first.
    void setData(Callback onChosen);
    // Deploy follows the row selected; refreshes leave it as it is.
    void selectDragon(int32_t index);
    void OnSelectDragon(int32_t index) { selectDragon(index); }
    // Refused with a notice while the dragon is not close enough; a garrisoned dragon is
    // confirmed first. Nothing without a selected dragon.
    void OnClickDeploy();
    void OnClickNotDeploy();
    void doDeploy();

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    int GetTotalNum(ZRListView& list) override { return static_cast<int>(dragonList.size()); }

    std::string_view TypeName() const override { return "DragonMarchSelect"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    std::shared_ptr<DragonVO> Selected() const;
};

class DragonMarchSelectMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DragonMarchSelectMediator";
    explicit DragonMarchSelectMediator(const std::shared_ptr<DragonMarchSelect>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    DragonMarchSelect::Callback callback;

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnCreate(const std::any& data) override;
    void UpdateData();

private:
    std::weak_ptr<DragonMarchSelect> m_view;
};
