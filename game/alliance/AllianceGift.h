#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/AllianceGiftVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "engine/Routine.h"
#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
}
class AllianceGiftListItem;
class DoubleAllianceGiftListItem;
class IListItem;
class UIHelpContent;
class ZRListView;

// The player's alliance gifts, two a row, with the alliance's gift level and points, and
// the buttons that open all and clear all.
class AllianceGift final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::ALLIANCE_GIFT_CONTENT;
    using GiftItem = ZRView::AllianceGiftVO::GiftItem;
    using Gifts = std::vector<GiftItem>;
    using ItemHandler = std::function<void(AllianceGiftListItem& item, const engine::Weak<engine::UIButton>& button)>;

    engine::Weak<engine::UILabel> lblLevel, lblPoints, lblClearAll, lblDesc, lblOpenAll;
    engine::Weak<engine::UIProgressBar> pointsBar;
    engine::Weak<ZRListView> listView;
    engine::Weak<DoubleAllianceGiftListItem> rowTemplate;
    engine::Weak<engine::SceneObject> emptyMarker;
    engine::Weak<engine::UIButton> btnClearAll, btnOpenAll, btnHelp;
    // The template's panel until Awake, then the dialog's copy.
    engine::Weak<UIHelpContent> helpContent;
    // The item gains' cells, made from collectionCell (kept hidden under the shelf).
    engine::Weak<engine::UIGrid> collectionGrid;
    engine::Weak<engine::SceneObject> collectionCell;
    static constexpr size_t MAX_COLLECTION = 10;
    static constexpr float COLLECTION_DELAY = 0.16f, RESOURCE_DELAY = 0.32f, RESOURCE_SPACING = 150;

    // Shared with the mediator: its edits show at the next redraw.
    std::shared_ptr<ZRView::AllianceGiftVO> giftVO;
    ItemHandler openGiftHandler, clearGiftHandler;
    std::function<void()> openAllGiftHandler, clearAllHandler;

    // The first fill; the only one that sets the bar.
    void SetData(const std::shared_ptr<ZRView::AllianceGiftVO>& vo);
    // items becomes the dialog's list (nothing copied when it already is).
    void UpdateGiftList(const Gifts& items);
    // The item gains fly from up to ten grid cells (id text -> count gained).
    void setCollection(const std::map<std::string, int32_t>& rewards);
    // [resource kind, amount] fly texts side by side, centred on position.
    void setCollectionResource(const std::vector<std::array<int64_t, 2>>& rewards, engine::Vector3 position);
    void OnClickOpenAll();
    void OnClickClearAll();
    void OnClickHelp();

    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceGift"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void ShowLevel();
    void ShowButtons();
    engine::Routine CollectItems(std::map<std::string, int32_t> rewards, std::vector<engine::Weak<engine::SceneObject>> cells);
    engine::Routine CollectResources(std::vector<std::array<int64_t, 2>> rewards, engine::Vector3 position);
};

class AllianceGiftMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceGiftMediator";
    explicit AllianceGiftMediator(const std::shared_ptr<AllianceGift>& view) : ZRContentMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    void openGiftHandler(AllianceGiftListItem& item, const engine::Weak<engine::UIButton>& button);
    void clearGiftHandler(AllianceGiftListItem& item, const engine::Weak<engine::UIButton>& button);
    void openAllGiftHandler();
    void clearAllHandler();

private:
    std::shared_ptr<AllianceGift> View() const { return std::dynamic_pointer_cast<AllianceGift>(Page()); }
    // The list asked again; its reply replaces the items while the dialog exists.
    static void RequestList(const std::weak_ptr<AllianceGift>& view);
};
