/*
 * Declares the alert page and the service that raises one through IZRAlert. Show and ShowStyle are
 * static and only request a window; the page in that window receives the data through SetData and
 * handles the answer in OnOK or OnCancel. ZRAlertService turns a plain integer level into the enum
 * and forwards to ZRAlert::Show.
 */
#pragma once
#include "core/services/IZRAlert.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "ui/alert/AlertVO.h"
#include "ui/frame/ZRContent.h"
#include <functional>
#include <memory>
#include <string>

// The modal alert page (window "alert", content "alert", style "npcwindow").
class ZRAlert final : public ZRContent {
public:
    // Compared with the content label's height: 84 still gets the normal layout, 85 the tall one.
    static constexpr int LINE_3_HEIGHT = 84;
    // Values for the alignment argument, which SetData casts to UILabel::Alignment.
    static constexpr int32_t ALIGN_LEFT = 1;
    static constexpr int32_t ALIGN_CENTER = 2;

    engine::Weak<engine::UILabel> lblContent;
    engine::Weak<engine::UILabel> lblOK;
    engine::Weak<engine::UILabel> lblCancel;
    engine::Weak<engine::UIButton> btnOk;
    engine::Weak<engine::UIButton> btnCanel;
    // Null until SetData runs; OnOK and OnCancel return early while it is.
    std::shared_ptr<ZRClient::AlertVO> vo;
    engine::Weak<engine::UIScrollView> scroll;
    engine::Weak<engine::UISprite> okIcon;
    engine::Weak<engine::UISprite> cancelIcon;

    static void Show(const std::string& content, const std::string& title, ZRClient::ALERT_LEVEL level, int32_t flag, const std::string& confirmLabel,
        std::function<void()> confirmCallback, std::function<void()> cancelCallback, const std::string& cancelLabel, int32_t alignment);
    // Takes icon names as well, one of them between the two callbacks, so the argument order
    // differs from Show.
    static void ShowStyle(const std::string& content, const std::string& title, ZRClient::ALERT_LEVEL level, int32_t flag, const std::string& confirmLabel,
        std::function<void()> confirmCallback, const std::string& confirmiconName, std::function<void()> cancelCallback, const std::string& cancelLabel,
        const std::string& canceliconName, int32_t alignment);

    void SetData(const std::shared_ptr<ZRClient::AlertVO>& data);
    void OnOK();
    void OnCancel();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ZRAlert"; }
    bool WantsUpdate() const override { return false; }

private:
    void PlaceLabel(const engine::Weak<engine::UIButton>& button, const engine::Weak<engine::UILabel>& label, const engine::Weak<engine::UISprite>& icon,
        const std::string& iconName);
    // True from the first answer until the next SetData; blocks a second callback.
    bool m_answered { false };
};

// The lower layers' alert (Service<IZRAlert>).
class ZRAlertService final : public IZRAlert {
public:
    void Show(const std::string& content, const std::string& title, int32_t level, int32_t flag, const std::string& confirmLabel,
        std::function<void()> confirmCallback, std::function<void()> cancelCallback, const std::string& cancelLabel, int32_t alignment) override;
};
