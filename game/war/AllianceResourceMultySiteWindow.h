#pragma once
#include "engine/SceneObject.h"
#include "game/war/AllianceTerritoryResourceSiteVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class UIInput;
class UILabel;
class UISlider;
class UITexture;
}

// The quick window that asks how many sites of one kind to place in one go: no more than
// the funds pay for and the kind's limit leaves room for.
class AllianceResourceMultySiteWindow final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::ALLIANCE_TERRITORY_RESOURCE_SITE_WINDOW_CONTENT;

    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UITexture> icoSite;
    engine::Weak<engine::UISlider> slider;
    engine::Weak<engine::UIInput> input;
    engine::Weak<engine::UILabel> lblCost;
    int32_t cur_count { 0 };
    int32_t total_count { 0 };
    std::shared_ptr<AllianceTerritoryResourceSiteVO> siteVO;
    std::function<void(int32_t)> Callback;

    void SetData(const std::shared_ptr<AllianceTerritoryResourceSiteVO>& site);
    void OnSliderChange();
    void OnInputSubmit();
    void OnClickMinus();
    void OnClickPlus();
    void OnClickPlace();

    // The most sites: the funds over one site's cost, no more than the room left; with no
    // cost, the room left.
    static int32_t TotalCount(int64_t funds, int32_t cost, int32_t upper, int32_t placed);
    // The slider's place of count out of total: 1 for some of none, 0 for none of none.
    static float SliderValue(int32_t count, int32_t total);
    // A typed count: blanks around, an optional sign and digits; beyond int32 it stays
    // beyond (saturated). Nothing for any other text.
    static std::optional<int64_t> TypedCount(std::string_view text);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceResourceMultySiteWindow"; }
    bool WantsUpdate() const override { return false; }

private:
    int32_t Cost() const;
    void ShowCount(bool writeInput, bool moveSlider);
    // Set while the window moves the slider itself, whose change list calls back.
    bool m_placingSlider { false };
};

// Registered under the content mediators' common name, as the original does.
class AllianceResourceMultySiteWindowMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = ZRContentMediator::NAME;
    explicit AllianceResourceMultySiteWindowMediator(const std::shared_ptr<AllianceResourceMultySiteWindow>& view)
        : ZRContentMediator(NAME, view), m_view(view) { }

    // An AllianceTerritoryResourceSiteVO (shared or plain) fills the window.
    void OnCreate(const std::any& data) override;

private:
    engine::Weak<AllianceResourceMultySiteWindow> m_view;
};
