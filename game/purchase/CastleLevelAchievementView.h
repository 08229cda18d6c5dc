/*
 * Lays out a list dialog for castle-level rewards, its row and the mediator that connects both to
 * notifications. The view is given the table rows together with an optional server reply, has a
 * place to keep that reply and supplies the cells the list asks for. Each row holds one
 * achievement record by shared pointer, next to the labels, grid and button that present it. Scene
 * objects are held through weak handles throughout, so each use has to resolve the handle and
 * allow for a null result.
 */
#pragma once
#include "content/tables/ItemTables.h"
#include "content/records/CastleAchievementRecords.h"
#include "engine/SceneObject.h"
#include "game/purchase/CastleLevelAchievementVO.h"
#include "game/purchase/IapVO.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UITexture;
}
class RewardListItem;

// One castle level of the growth fund: its rewards, progress and claim button.
class CastleLevelAchievementItem final : public engine::Cloneable<CastleLevelAchievementItem, ViewListItem> {
public:
    // Type() hands this text out, while TypeName() spells the same text on its own, so a rename
    // has to touch both.
    static constexpr std::string_view TYPE_NAME = "CastleLevelAchievementItem";
    // Where a cell's flight starts, from the cell's corner in its own frame.
    static constexpr float FLY_OFFSET = 56;

    engine::Weak<engine::UILabel> lblTitle, lblPercent;
    engine::Weak<engine::SceneObject> goCanClaim;
    engine::Weak<engine::UIGrid> gridItemBoard;
    engine::Weak<engine::UIButton> button;
    engine::Weak<engine::UILabel> lblButton;
    engine::Weak<RewardListItem> itemTemp;
    engine::Weak<engine::UILabel> lblMultiple;
    // Shared with whoever passed the record to initData, so a change made to the record itself is
    // visible on both sides.
    ZRClient::CastleLevelAchievementPtr vo;
    bool isAudience { false };
    int32_t multiple { 0 };

    void initData(const ZRClient::CastleLevelAchievementPtr& record, int32_t depth, int32_t multipleValue, bool audience);
    void initUI() override;
    void OnClickButton();
    void claimCallback();
    void collectItems();
    void ResumeClaimButton();
    void DisableClaimButton();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    // A weak handle added to this class has to be remapped here too, or a cloned row would go on
    // pointing at the template's objects instead of its own.
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "CastleLevelAchievementItem"; }
    // The row takes no per-frame update; delayed work goes through the invoke timers, which
    // OnDestroy cancels so that none fires on a destroyed row.
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override { CancelInvoke(); }

private:
    void FillCells();
};

// The growth fund's dialog ("castlelevelachievementview_content"): the fund's offer while
// the player may buy it, and the castle-level rewards.
class CastleLevelAchievementView final : public BaseListView {
public:
    static constexpr std::string_view INDICATOR = "GLOWTHFUND_INDICATOR";
    static constexpr std::string_view BANNER_INDICATOR = "kingdom_dev_banner";
    // The two pairs belong together: with the offer the list is 142 shorter (358 against 500) and
    // its y is 140 less (-203 against -63). Changing one height or position alone would leave a
    // gap or an overlap.
    static constexpr float OFFER_LIST_HEIGHT = 358, OFFER_LIST_Y = -203;
    static constexpr float PLAIN_LIST_HEIGHT = 500, PLAIN_LIST_Y = -63;

    engine::Weak<engine::UITexture> banner;
    engine::Weak<engine::UILabel> lblFundDesc, lblPrice, lblMultiple;
    engine::Weak<engine::SceneObject> indicator;
    engine::Weak<engine::UIPanel> panel;
    ZRClient::IapPtr iapVO;
    int32_t growth_multiple { 5 };
    bool isShowMultiple { false };
    bool isShowBanner { false };
    bool isAudience { false };
    // Has no value until a reply is stored, so readers must test it before using the list inside.
    std::optional<ZRServer::CastleAchievementListVO> castleAchievementListVO;

    // The reply may be empty, so the table rows alone have to be enough to call this.
    void initData(const std::vector<std::shared_ptr<::LevelAchievementGDS>>& list, const std::optional<ZRServer::CastleAchievementListVO>& reply);
    void updateCastleAchievementList(const std::optional<ZRServer::CastleAchievementListVO>& reply);
    void RefreshCastleAchievementList(const std::vector<ZRServer::CastleAchievementVO>& list);
    void setPrice();
    void OnClickPaymentBuy();
    void ShowDialogIndicator();
    void HideDialogIndicator();
    void DisableClaimButtons();
    void ResumeClaimButtons();
    // The player's castle level passes every condition of the audience (subject 1 only).
    static bool InAudience(const IapGDS& row, int32_t castleLevel);

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;

    std::string_view TypeName() const override { return "CastleLevelAchievementView"; }
    const engine::MethodTable& Methods() const override;

private:
    void SetListArea(float height, float y);
    void ShowBanner(const IapGDS& row);
    // Returns owning pointers by value, so the rows in the result stay alive while a caller walks
    // them, even if the list drops one meanwhile.
    std::vector<std::shared_ptr<CastleLevelAchievementItem>> Rows() const;
};

// Gives the view to the base mediator under NAME and keeps its own typed handle for the calls that
// need this particular dialog.
class CastleLevelAchievementViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "CastleLevelAchievementViewMediator";
    explicit CastleLevelAchievementViewMediator(const std::shared_ptr<CastleLevelAchievementView>& view)
        : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void UpdateGlowthFund();

private:
    // Does not keep the dialog alive; lock it and test the result each time, since a notification
    // can come after the view has gone.
    std::weak_ptr<CastleLevelAchievementView> m_view;
};
