#pragma once
#include "content/csv/ListCell.h"
#include "content/tables/ItemTables.h"
#include "engine/SceneObject.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/PagedListView.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UIPanel;
class UISprite;
}

// One time card: its offer while it is not running, its daily claim while it is.
class WeekMonthCardViewItem final : public engine::Cloneable<WeekMonthCardViewItem> {
public:
    engine::Weak<engine::UILabel> titleLabel, descLabel;
    engine::Weak<engine::UISprite> iconSprite;
    engine::Weak<engine::UILabel> goldLabel, priceLabel, claimLabel;
    engine::Weak<engine::SceneObject> buyButtonGO, claimButtonGO;
    engine::Weak<engine::UILabel> remainTimeLabel, timeLabel;
    engine::Weak<engine::UISprite> clockIcon;
    engine::Weak<engine::UIPanel> ribbenPanel;
    std::optional<IapGDS> iapGDS;
    bool isStatusUpdated { false };
    int32_t type { 0 };
    std::string RemainTime;
    IntArrays reward;

    // The card sprite and the days shown of a card kind; none for another kind.
    struct Kind {
        std::string_view sprite;
        int32_t days;
    };
    static std::optional<Kind> KindOf(int32_t iapType);

    void initUI(const IapGDS& gds);
    void initCardUI(const IapGDS& gds, std::string_view spriteName);
    void setData(int32_t depth);
    void setCardData(int32_t count);
    void updateStatus();
    void updateCardStatus(int32_t endTime, bool isCardClaim);
    void UpdateTime();
    void UpdateCardTime(int32_t endTime, int32_t remainDay, bool isCardClaim);
    void OnClickBuyButton();
    void OnClickClaimButton();
    void SendBigShipUpdateNotification();
    // The daily gold, reward[0][2]; 0 when the reward has no such cell.
    int32_t DailyGold() const;

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "WeekMonthCardViewItem"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override { CancelInvoke(); }

private:
    // The end time, the can-claim value and the days left of this card's kind.
    struct State {
        int32_t endTime { 0 };
        bool claim { false };
        int32_t days { 0 };
    };
    State Current() const;
    std::shared_ptr<engine::UIButton> ClaimButton() const;
};

// One page of the card dialog: two card views.
class TimeCardItem final : public engine::Cloneable<TimeCardItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "TimeCardItem";
    std::vector<engine::Weak<WeekMonthCardViewItem>> items;

    // A card view without a row of its page is hidden.
    void initData(const std::array<std::optional<IapGDS>, 2>& gds, int32_t depth);
    void initUI() override;
    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "TimeCardItem"; }
    bool WantsUpdate() const override { return false; }
};

// The time cards' dialog ("weekmonthcardview_content"): two cards a page, page points
// and arrows.
class WeekMonthCardView final : public PagedListView {
public:
    static constexpr std::string_view INDICATOR = "WEEKMONTHCARD_INDICATOR";
    using Page = std::array<std::optional<IapGDS>, 2>;

    engine::Weak<engine::SceneObject> indicator;
    std::vector<Page> itemDataList;
    engine::Weak<engine::UIPanel> pagePointsPanel;

    void initData();
    void updateStatus();
    void RefreshIapList();
    void ShowDialogIndicator();
    void HideDialogIndicator();

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    int GetTotalNum(ZRListView& list) override { return static_cast<int>(itemDataList.size()); }
    void clearData() override;

    std::string_view TypeName() const override { return "WeekMonthCardView"; }
    const engine::MethodTable& Methods() const override;
    void Awake() override;

private:
    int32_t PageCount() const override { return static_cast<int32_t>(itemDataList.size()); }
};

class WeekMonthCardViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "WeekMonthCardViewMediator";
    explicit WeekMonthCardViewMediator(const std::shared_ptr<WeekMonthCardView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void UpdateIapList();
    void IapInitialized();
    void IapListLoaded();
    void IapStatusUpdated();

private:
    std::weak_ptr<WeekMonthCardView> m_view;
};
