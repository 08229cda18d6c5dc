#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/AllianceGiftVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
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

    // Shared with the mediator: its edits show at the next redraw.
    std::shared_ptr<ZRView::AllianceGiftVO> giftVO;
    ItemHandler openGiftHandler, clearGiftHandler;
    std::function<void()> openAllGiftHandler, clearAllHandler;

    // The first fill; the only one that sets the bar.
    void SetData(const std::shared_ptr<ZRView::AllianceGiftVO>& vo);
    // items becomes the dialog's list (nothing copied when it already is).
    void UpdateGiftList(const Gifts& items);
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
