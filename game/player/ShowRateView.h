#pragma once
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <string_view>

// The rating dialog ("show_rate_content" in "show_rate_dialog"): five stars open the
// store's rating page, the close button only closes.
class ShowRateView final : public engine::Cloneable<ShowRateView, ZRContent> {
public:
    void clickFiveStar();
    void clickClose();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ShowRateView"; }
    bool WantsUpdate() const override { return false; }
};

class ShowRateViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ShowRateViewMediator";
    explicit ShowRateViewMediator(const std::shared_ptr<ShowRateView>& view) : ZRContentMediator(NAME, view) { }
};
