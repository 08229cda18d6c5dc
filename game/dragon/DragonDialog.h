/*
 * Declares the dragon pager: its rows, the dialog with the header, the mediator between dialog and
 * game, and the page points. The dialog passes its indicator and scroll panel to the rows through
 * SetData, and reports taps through std::function fields, so it needs no knowledge of who handles
 * them. Scene parts are held as weak references that can be empty and are checked when used.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/dragon/DragonVO.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/PagedListView.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UIPanel;
class UISprite;
class UITexture;
}
class DepthAdjust;
class SimpleWater;
class SpinWithMouse;
class UIHelpContent;

// One page of the dragon pager: the egg picture, or the dragon's model in the list's panel.
class DragonDialogItem final : public engine::Cloneable<DragonDialogItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "DragonDialogItem";
    std::shared_ptr<DragonVO> dragon;
    // The type last requested for display; model callbacks compare with it. The initial -1 stands
    // for nothing requested yet.
    int32_t preDragonType { -1 };
    // 1 while the egg picture shows, 2 while the model shows.
    int32_t dragonSwitch { 0 };
    // True from the start of a greeting until playDragonIdle or a change of content; taps are
    // ignored meanwhile.
    bool isAnimationPlaying { false };
    // Holder of the model. Its active state also tells OnClickTouch whether the model or the egg
    // is showing.
    engine::Weak<engine::SceneObject> dragonTarget;
    // The copy placed under dragonTarget; empty for an egg and until the model has loaded.
    engine::Weak<engine::SceneObject> dragonPrefab;
    engine::Weak<engine::UITexture> eggTexture;
    engine::Weak<DepthAdjust> depth;
    // The list's panel, given by SetData; Update reads its render queue to place the model.
    engine::Weak<engine::UIPanel> dragonPanel;

    // Can be called repeatedly on one row; an unchanged type and egg state keep what is shown.
    void SetData(const std::shared_ptr<DragonVO>& vo, const engine::Weak<engine::SceneObject>& indicator, const engine::Weak<engine::UIPanel>& panel);
    void OnClickTouch();
    void playDragonAnimation();
    void playDragonIdle();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    const engine::MethodTable& Methods() const override;
    // A page made from the row template shows its own egg and model, not the template's.
    void RemapReferences(const engine::ReferenceMap& map) override;
    void Update() override;

private:
    // Called from the load callback after it has checked that the row still wants this type as a
    // model.
    void OnModel(const std::shared_ptr<engine::Template>& model);
};

// The dragons' home screen: a pager of every dragon, and the header of the one in focus
// ("dragon_content" of "dragon_dialog").
class DragonDialog final : public PagedListView {
public:
    // Key for both showing and hiding the dialog's indicator; the two calls must agree on it.
    static constexpr std::string_view INDICATOR = "DRAGON_INDICATOR";
    using DragonHandler = std::function<void(const std::shared_ptr<DragonVO>&)>;

    // The dragon in the header and the one handed to the handlers; null until setDragon has
    // received one.
    std::shared_ptr<DragonVO> dragon;
    // Found once in Awake from the list's scroll view, then passed to the rows.
    engine::Weak<engine::UIPanel> dragPanel;

    // May stay empty, in which case the button does nothing. When called, they get a dragon that
    // is not null.
    DragonHandler OnCallDragonHandler, OnTravalHandler, OnStrokeHandler, OnFeedHandler, OnTalkHandler;
    std::function<void(const std::shared_ptr<DragonVO>&, DRAGON_PROP)> OnOpenDragonPropHandler;

    engine::Weak<engine::UILabel> lblDragonName;
    engine::Weak<engine::UISprite> btnEditName;
    engine::Weak<engine::SceneObject> eggGroup;
    engine::Weak<engine::UILabel> lblDragon;
    engine::Weak<engine::UILabel> lblCountDown;
    engine::Weak<engine::SceneObject> dragonGroup;
    engine::Weak<engine::UILabel> lblLevel, lblPower, lblDragonStatus, lblLoveTitle, lblLoveValue, lblLoveDownTime;
    engine::Weak<SimpleWater> water;
    // Its starting render queue decides where the water material is drawn; Update follows it.
    engine::Weak<engine::UIPanel> waterPanel;
    engine::Weak<engine::UIButton> btnStroke;
    engine::Weak<engine::UILabel> lblStokeTime, lblTouchPoint, lblStroke;
    engine::Weak<engine::UIButton> btnFeed;
    engine::Weak<engine::UILabel> lblFeed;
    engine::Weak<engine::UIButton> btnTalkTime;
    engine::Weak<engine::UILabel> lblTalkTime, lblTalkPoint, lblTalk;
    engine::Weak<engine::UIButton> btnTraval;
    engine::Weak<engine::UILabel> lblTravalTime, lblTraval;
    engine::Weak<engine::UILabel> lblUpgrade, lblSkills, lblEvolve;
    engine::Weak<engine::UIButton> btnGarrison;
    engine::Weak<engine::UIButton> btnGiftChest;
    engine::Weak<engine::SceneObject> talentFlag;
    engine::Weak<engine::UIButton> lblHelp;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::SceneObject> shadow, indicator;
    engine::Weak<SpinWithMouse> spin;
    engine::Weak<DragonDialogItem> itemTemplate;

    // Reloads the list and focuses the page of this dragon's type; null refreshes the page already
    // in focus.
    void SetData(const std::shared_ptr<DragonVO>& vo);
    // Nothing without dragons; the focused page's dragon fills the header.
    void setPageUI() override;
    // The shadow under the page shows with the arrows, and hides with the header while a page moves.
    void setArrows(int32_t index) override;
    void hideArrows() override;
    // Also starts the one-second timer if it is not running; null leaves the shown header alone.
    void setDragon(const std::shared_ptr<DragonVO>& vo);
    // Called by name from the repeating timer and once directly by setDragon; it cancels the timer
    // itself.
    void updatetime();
    void ShowDialogIndicator();
    void HideDialogIndicator();

    void OnCallDragon();
    void OnStrokeDragon();
    void OnFeedDragon();
    void OnTalkDragon();
    void OnTravalDragon();
    void OnClickChangeName();
    void OnClickUpgrade();
    void OnClickSkill();
    void OnClickTalent();
    void OnClickChest();
    void OnClickGrassion();
    void OnClickHelp();
    void OnClickLove() { }

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    int GetTotalNum(ZRListView& list) override;

    std::string_view TypeName() const override { return "DragonDialog"; }
    const engine::MethodTable& Methods() const override;
    void Awake() override;
    void Update() override;

private:
    int32_t PageCount() const override;
};

// Connects the dialog to the game. Its handler methods have the signatures of the dialog's
// callback fields, so they can be assigned to them.
class DragonDialogViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DragonDialogViewMediator";
    explicit DragonDialogViewMediator(const std::shared_ptr<DragonDialog>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void UpdateData(const std::shared_ptr<DragonVO>& notified);

    void OnCallDragon(const std::shared_ptr<DragonVO>& dragon);
    void OnTravalDragon(const std::shared_ptr<DragonVO>& dragon);
    void OnStrokeHandler(const std::shared_ptr<DragonVO>& dragon);
    void OnFeedHandler(const std::shared_ptr<DragonVO>& dragon);
    void OnTalkHandler(const std::shared_ptr<DragonVO>& dragon);
    void OnOpenDragonPropHandler(const std::shared_ptr<DragonVO>& dragon, DRAGON_PROP type);

private:
    // Held weakly, so the mediator does not keep the dialog alive through this member and has to
    // lock it before use.
    std::weak_ptr<DragonDialog> m_view;
};

// A page point of the dragon pager: a tap asks the dialog to jump to its page.
class DragonPagePoint final : public engine::Cloneable<DragonPagePoint> {
public:
    // Sends the tap up the parent chain, so the point needs no reference to the pager.
    void OnClick();
    std::string_view TypeName() const override { return "DragonPagePoint"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
};
