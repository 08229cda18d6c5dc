#pragma once
#include "engine/SceneObject.h"
#include "game/items/ChooseItemVO.h"
#include "game/items/PopupContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}
class ChooseItem;
class IListItem;
class ZRListView;

// The choose-item dialog ("choose_item_content"): the rewards a choose box offers, each for
// all the boxes opened; the player picks one and the boxes are used with it. It grows its
// window in, ignores close requests until it has, and shrinks it out before closing.
class ChooseItemView final : public PopupContent {
public:
    static constexpr int TITLE_BG_PADDING = 213;
    static constexpr float SELECT_DELAY = 0.2f;

    engine::Weak<engine::UIButton> btnConfirm;
    engine::Weak<engine::UILabel> lblConfirm;
    engine::Weak<ZRListView> listView;
    engine::Weak<ChooseItem> itemTemplate;
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UISprite> spTitleBG;
    ZRView::ChooseItemPtr chooseItemVO;
    bool playAnim { true };
    int32_t itemCount { 0 };
    int32_t selectedIndex { 0 };
    // The entry whose row last showed the marker; -1 for none.
    int32_t preSelectedIndex { -1 };

    void InitUI(const ZRView::ChooseItemPtr& vo);
    // Moves the marker to the selected entry.
    void SelectItem();
    void OnSelect(int32_t index);
    void OnConfirm();
    void OnClose();

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) const;

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ChooseItemView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

};

// Hands the dialog its record; the window's close button and back key ask the dialog.
class ChooseItemViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ChooseItemViewMediator";
    explicit ChooseItemViewMediator(const std::shared_ptr<ChooseItemView>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
};
