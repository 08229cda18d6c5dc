#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// The rating dialog ("show_rate_content" in "show_rate_dialog"): five stars close it and
// open the store's rating page, the close button only closes. It grants nothing.
class ShowRateView final : public engine::Cloneable<ShowRateView, ZRContent> {
public:
    // The title's background keeps this margin around the title.
    static constexpr int TITLE_MARGIN = 224;

    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UISprite> spTitleBg;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UILabel> lblFiveStars;

    void Start() override;
    void OnClickFiveStars();
    void OnClickClose();

    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ShowRateView"; }
    bool WantsUpdate() const override { return false; }
};

class ShowRateViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ShowRateViewMediator";
    explicit ShowRateViewMediator(const std::shared_ptr<ShowRateView>& view) : ZRContentMediator(NAME, view) { }
    // The content as a rating dialog; none when it is of another kind.
    std::shared_ptr<ShowRateView> View() const { return std::dynamic_pointer_cast<ShowRateView>(Page()); }
};
