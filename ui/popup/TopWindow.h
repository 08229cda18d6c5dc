#pragma once
#include "engine/SceneObject.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/frame/ZRWindow.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A long-lived popup above the dialog stack: shows any content template by id, with its
// own dimmer, a callback run once when it hides and a lock against closing.
class TopWindow : public ZRWindow {
public:
    inline static engine::Weak<TopWindow> instance;
    engine::Weak<engine::SceneObject> mask;
    engine::Weak<engine::UISprite> right;
    engine::Weak<engine::TweenPosition> rightTween;
    engine::Weak<engine::UITexture> border;
    engine::Weak<engine::UISprite> borderbg;
    std::shared_ptr<ZRContent> subContent;
    std::function<void()> hideCallBack;
    bool allowClose { true };

    // The two fields are replaced even when the window was already showing.
    void Show(const std::string& contentId, const std::any& data, std::function<void()> hideCallBack, bool allowClose);
    void Show(const std::string& contentId, const std::any& data) override;
    void Hide() override;
    int ContentCount() const override { return 1; }
    void OnClose() override;
    void forceHide();
    bool IsShowUI() const;

    void AdjustBorder();
    virtual void init();
    virtual void showTween(bool forward);
    virtual void OnTweenFinished() { }

    std::string_view TypeName() const override { return "TopWindow"; }
    const engine::MethodTable& Methods() const override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    uint64_t m_resizeId { 0 };
};
