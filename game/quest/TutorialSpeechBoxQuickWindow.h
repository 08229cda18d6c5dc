#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "ui/frame/ZRContent.h"
#include <any>
#include <cstdint>
#include <string>
#include <string_view>

// The quick window's content "tutorialSpeechBox": the step's text typed out one
// character every 0.03 s, and a full-screen button that completes the step.
class TutorialSpeechBoxQuickWindow final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "tutorialSpeechBox";
    static constexpr float TYPING_PERIOD = 0.03f;

    struct Settings {
        std::string Text;
        bool ShowButton { false };
    };

    engine::Weak<engine::UILabel> Label;
    engine::Weak<engine::UILabel> pressAnywhereLabel;
    engine::Weak<engine::UIButton> Button;
    engine::Weak<engine::UILabel> lblOk;
    Settings settings;
    // Characters the next tick shows, in UTF-16 units (one more than are shown).
    int32_t num { 0 };
    bool m_HasBeenCompleteAndClicked { false };

    // Data: a Settings record; without one only the base content shows.
    void Show(const std::any& data, bool isBack) override;
    void ShowText();
    void ClickButton();

    void Awake() override;
    // Taken away before its tap: the step it speaks for keeps a box.
    void OnDestroy() override;
    // A content made while the window is slid away would otherwise keep its button
    // off-screen once the window slides in.
    void LateUpdate() override { PlaceButton(); }
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "TutorialSpeechBoxQuickWindow"; }

private:
    // At the world origin, over the whole screen.
    void PlaceButton();
};
