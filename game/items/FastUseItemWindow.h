#pragma once
#include "game/items/ItemVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}
class GetAndUseItem;
class IListItem;
class ZRListView;

// The window that refills stamina or action points with items ("fast_use_item_window", in
// the quick window): the meter with its value, cap and time to full, refreshed every second,
// and the items that refill it with use for a held item and buy-and-use for one that is not.
// The first row's item type picks the meter.
class FastUseItemWindow final : public ZRContent {
public:
    static constexpr std::string_view STAMINA_BAR = "lvtiao";
    static constexpr std::string_view STAMINA_ICON = "ico_stamina";
    static constexpr std::string_view ACTION_BAR = "huangse";
    static constexpr std::string_view ACTION_ICON = "ico_action";

    engine::Weak<engine::UILabel> lblProgress;
    engine::Weak<engine::UISprite> ico;
    engine::Weak<engine::UIProgressBar> slider;
    engine::Weak<engine::UISprite> slider_fore;
    engine::Weak<ZRListView> listView;
    engine::Weak<GetAndUseItem> itemTemplate;
    engine::Weak<engine::UILabel> lblDecs;
    engine::Weak<engine::UIButton> use;
    engine::Weak<engine::UILabel> lbblUse;
    engine::Weak<engine::UIButton> getUse;
    engine::Weak<engine::UILabel> lblgetUse;
    engine::Weak<engine::UILabel> lblGold;
    std::vector<ItemPtr> itemList;
    int32_t preItemID { -1 };

    void SetUI(std::vector<ItemPtr> rows);
    void clickItem(std::string id);
    void Use();
    void GetAndUse();
    void SetStamina();
    void SetAction();
    void ChangePlayerItem(int32_t id, int32_t count);
    bool isStamina() const;
    bool isAction() const;
    void resetSelection();

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) const { return static_cast<int>(itemList.size()); }

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "FastUseItemWindow"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    void Pick(int32_t id);
    std::shared_ptr<GetAndUseItem> VisibleRow(int32_t id) const;
    int32_t FirstType() const;
    void Request(const engine::Weak<engine::UIButton>& button, bool buy);
};

// Hands the window its rows and closes it when the stamina is full.
class FastUseItemWindowMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "FastUseItemWindowMediator";
    explicit FastUseItemWindowMediator(const std::shared_ptr<FastUseItemWindow>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
};
