#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/AllianceGiftVO.h"
#include "ui/list/ViewListItem.h"
#include <functional>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}

// One gift, a half of a gift row: the chest (or its first reward once opened), its name,
// the time left or the rewards, and the button that opens, views or clears it.
class AllianceGiftListItem final : public engine::Cloneable<AllianceGiftListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceGiftListItem";
    using GiftItem = ZRView::AllianceGiftVO::GiftItem;
    using Handler = std::function<void(AllianceGiftListItem& item, const engine::Weak<engine::UIButton>& button)>;
    // The button's looks; an expired gift has neither.
    static constexpr std::string_view OPEN_LOOK = "common_btn_yellow", CLEAR_LOOK = "common_btn_blue", NO_LOOK = "common_btn_grey";

    engine::Weak<engine::UITexture> icon, qualityFrame;
    engine::Weak<engine::UISprite> spriteIcon;
    engine::Weak<engine::UILabel> lblName, lblButton, lblExpired, lblEnding, lblTime, lblContent;
    engine::Weak<engine::UIButton> button;
    GiftItem gift;
    bool hasGift { false };
    Handler OpenHandler, ClearHandler;

    // value: a GiftItem; anything else leaves the half as it was.
    void SetData(const std::any& value) override;
    void OnClickButton();
    // Every second while the gift can be opened; stops below one second, its text kept.
    void UpdateTime();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowChest();
    // Grey for an expired gift, decided again at every draw.
    void DrawGrey();
};
