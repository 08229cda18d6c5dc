#pragma once
#include "engine/SceneObject.h"
#include "game/events/activity/ActivityVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}
class ZRListViewShadow;

// The preview of an event without a point page ("activity_pre_detail_content"): name,
// dates, the description with its links, and the banner picture.
class ActivityPreDetailView final : public engine::Cloneable<ActivityPreDetailView, ZRContent> {
public:
    static constexpr std::string_view INDICATOR = "PreActivityIndicator";
    static constexpr int32_t TITLE_PADDING = 230;

    engine::Weak<engine::UILabel> lblDesc, lblTitle, lblTime;
    engine::Weak<engine::UITexture> image;
    engine::Weak<engine::UISprite> title_bg;
    // Raised with a tapped link that is not empty.
    std::function<void(const std::string& url)> OnClickHandler;
    engine::Weak<engine::SceneObject> indicator;
    engine::Weak<ZRListViewShadow> shadow;

    float GetTopItemY();
    float GetBottomItemY();
    float GetBottomItemHeight();
    void SetData(const ZRClient::ActivityPtr& vo);
    void OnClick();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityPreDetailView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class ActivityPreDetailViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ActivityPreDetailViewMediator";
    explicit ActivityPreDetailViewMediator(const std::shared_ptr<ActivityPreDetailView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    // Only an absolute http or https link with a host goes to the browser; any other is
    // logged and dropped.
    void OnClickHandler(const std::string& url);
    static bool IsWebLink(std::string_view url);

private:
    std::weak_ptr<ActivityPreDetailView> m_view;
};
