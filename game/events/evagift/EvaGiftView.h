/*
 * Declares the evaluation gift dialog and the mediator that connects it to the proxy and the
 * network. The view knows neither the claim request nor who asks it to close; the mediator
 * supplies both as callbacks.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/events/evagift/EvaGiftVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class TweenScale;
class UILabel;
class UISprite;
class UITexture;
}

// The evaluation gift dialog ("evagift_content"): the item, the time left and the claim.
class EvaGiftView final : public ZRContent {
public:
    // Added to the measured title width for the background.
    static constexpr float TITLE_BG_EXTRA = 224;
    static constexpr float OPEN_SECONDS = 0.15f, OPEN_FROM = 0.25f;
    // The count label's x in right-to-left languages; y and z stay as laid out.
    static constexpr float RTL_COUNT_X = 251;

    engine::Weak<engine::UILabel> lblTitle, lblDesc, lblItemCount, lblExpire, lblClaim;
    engine::Weak<engine::UITexture> ico, quality;
    engine::Weak<engine::UISprite> titleBg;
    engine::Weak<engine::SceneObject> indicator;
    // Shared with the proxy; a gift seeded later does not replace this one until InitUI runs
    // again.
    std::shared_ptr<EvaGiftVO> giftVO;
    // False while the opening tween runs, true from its end until the closing run has ended.
    bool isPlay { false };
    std::function<void()> CliamItemHandler;

    void InitUI(const std::shared_ptr<EvaGiftVO>& gift);
    void CheckTime();
    void OnCliamItem();
    void OnClickCell();
    void OnClose();
    void OnFinish();
    // Closes at once; OnClose is the way that plays the tween.
    void CloseWindow();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "EvaGiftView"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnDestroy() override { CancelInvoke(); }

private:
    // Weak because the tween sits on the window's object, not on this view.
    engine::Weak<engine::TweenScale> m_tween;
};

class EvaGiftViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "EvaGiftViewMediator";
    explicit EvaGiftViewMediator(const std::shared_ptr<EvaGiftView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnClaim();
    // The view under its own type, for reaching members such as CliamItemHandler and InitUI.
    std::weak_ptr<EvaGiftView> m_view;
};
