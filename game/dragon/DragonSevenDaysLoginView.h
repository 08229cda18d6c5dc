/*
 * Declares the content that shows a dragon's seven-day pack, the cells and reward items it is
 * built from, and the mediator that drives it. The gift sits in the view's vo field, and BuyIap
 * works out from it whether the pack is still to be paid for. Buying and claiming leave the view
 * through two std::function fields, so the view itself names no receiver. The mediator keeps a
 * weak pointer to the view and has to lock it before use.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/dragon/DragonGiftVO.h"
#include "game/purchase/IapVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}

// One day of the pack: its chest, its state and the selection mark.
class DragonSevenDaysLoginViewCell final : public engine::Cloneable<DragonSevenDaysLoginViewCell> {
public:
    // Scene parts are held as weak references here and in the other classes below, so Get can come
    // back null and has to be tested before use.
    engine::Weak<engine::UISprite> bg;
    engine::Weak<engine::UISprite> chest_open;
    engine::Weak<engine::UITexture> chest_close;
    engine::Weak<engine::UISprite> imgCheck;
    engine::Weak<engine::UILabel> lblDays;
    engine::Weak<engine::SceneObject> effect;
    std::shared_ptr<DragonRewardItem> vo;

    bool isChecked() const { return _checked; }
    void setChecked(bool on);
    void SetData(const std::shared_ptr<DragonRewardItem>& item, int32_t day);
    void setDaysText(int32_t day);
    void OnClick();

    std::string_view TypeName() const override { return "DragonSevenDaysLoginViewCell"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }

private:
    // Private, so code outside the cell can change the mark through setChecked alone; isChecked
    // just reads it. A new cell starts unmarked.
    bool _checked { false };
};

// One reward of the selected day.
class DragonSevenDaysItem final : public engine::Cloneable<DragonSevenDaysItem> {
public:
    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UITexture> quality;
    engine::Weak<engine::UILabel> lblCount;
    ItemPtr item;

    void SetData(const ItemPtr& vo);
    void OnClick();

    std::string_view TypeName() const override { return "DragonSevenDaysItem"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
};

// A dragon's seven-day pack ("dragon_sevendays_login_content"): a chest a day, the
// rewards of the selected day, and one button that buys the pack or claims today's chest.
class DragonSevenDaysLoginView final : public ZRContent {
public:
    static constexpr std::string_view INDICATOR = "DRAGON_SEVEN_DAYS_INDICATOR";

    engine::Weak<engine::UILabel> lblTips;
    std::vector<engine::Weak<DragonSevenDaysLoginViewCell>> cells;
    std::vector<engine::Weak<DragonSevenDaysItem>> items;
    engine::Weak<engine::UILabel> lblClaim;
    engine::Weak<engine::UIButton> btnClaim;
    engine::Weak<engine::UISprite> line;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<engine::UITexture> dragonIco;
    engine::Weak<engine::SceneObject> indicator;
    // Null at first. BuyIap gives false without a gift, true for a gift that has no dragon, and
    // otherwise the opposite of the dragon's IsPaymentCall.
    std::shared_ptr<DragonGiftVO> vo;
    // Both handlers start empty, and calling an empty std::function throws, so test them before
    // the call.
    std::function<void(const std::string&, int32_t, const std::shared_ptr<ZRClient::IapVO>&)> OnBuyDragonRewardHandler;
    std::function<void(int32_t)> OnClaimHandler;

    // The pack is still to be bought.
    bool BuyIap() const { return vo && (!vo->dragon || !vo->dragon->IsPaymentCall()); }

    void InitUI(int32_t dragonType);
    void UpdateData(const std::shared_ptr<DragonGiftVO>& gift);
    void Refresh();
    void SetPrice();
    void UpdateClaimLabel(const std::shared_ptr<DragonRewardItem>& entry);
    void OnClickCell(const std::shared_ptr<DragonRewardItem>& entry);
    void OnClaim();
    engine::Vector3 GetFlyPos() const;
    void ShowDialogIndicator();
    void HideDialogIndicator();

    std::string_view TypeName() const override { return "DragonSevenDaysLoginView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class DragonSevenDaysLoginViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DragonSevenDaysLoginViewMediator";
    // The view goes to the base class and is also kept in m_view under its concrete type, which
    // gives access to the members that ZRContent does not have.
    explicit DragonSevenDaysLoginViewMediator(const std::shared_ptr<DragonSevenDaysLoginView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    int32_t dragonType { 0 };

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    void RequestGift();
    void OnClaim(int32_t day);
    // Weak, so this pointer does not keep the view alive; lock it and test the result each time.
    std::weak_ptr<DragonSevenDaysLoginView> m_view;
};
