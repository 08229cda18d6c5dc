#pragma once
#include "core/services/IQuickWindow.h"
#include "ui/popup/TopWindow.h"

// The top window's variant that also slides a second part in from the left.
class QuickWindow final : public TopWindow {
public:
    inline static engine::Weak<QuickWindow> instance;
    engine::Weak<engine::TweenPosition> leftTween;

    void init() override;
    void showTween(bool forward) override;
    void OnTweenFinished() override;

    std::string_view TypeName() const override { return "QuickWindow"; }
    void Start() override;
};

// The lower layers' quick window (Service<IQuickWindow>).
class QuickWindowService final : public IQuickWindow {
public:
    void Show(const std::string& contentId, std::any data) override;
};
