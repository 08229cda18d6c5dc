#pragma once
#include "game/property/PropertyProxy.h"
#include "game/city/BuildCost.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/property/ResearchNode.h"
#include "game/property/ResearchProxy.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/ZRListViewShadow.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
}

// One research of the player ("researchinfoview_content", with a ResearchNode as data):
// its headline effect now and at the next level, the next level's gains and cost, and then
// the study buttons, the missing requirements, the maximum-level mark or the bar of its
// running study. The only place research is started from.
class ResearchInfoView final : public engine::Cloneable<ResearchInfoView, ZRContent> {
public:
    // The requirement text and its mark share a line this wide.
    static constexpr float LINE_WIDTH = 900;
    static constexpr std::string_view MISSING = "[ce8100]";
    static constexpr std::string_view MET = "[c5b5b3]";
    static constexpr int MAXLEVEL_TEXT_SIZE = 28;
    static constexpr int REQUIREMENT_TEXT_SIZE = 24;
    // The building details' level table, which also lists a research's levels.
    static constexpr std::string_view DETAILS_CONTENT = "buildinginfodetails";

    engine::Weak<ResearchNode> mainResearch;
    engine::Weak<engine::UILabel> researchDescLabel;
    engine::Weak<engine::UILabel> thisRankLabel, nextRankLabel;
    engine::Weak<engine::UIProgressBar> thisRankProgress, nextRankProgress;
    engine::Weak<engine::UILabel> nextExpLabel, nextExpNumberLabel, nextPowerLabel, nextPowerNumberLabel;
    engine::Weak<engine::UILabel> requirementLabel;
    engine::Weak<engine::UILabel> researchLabel;
    engine::Weak<engine::UISprite> timeContainer;
    engine::Weak<engine::UILabel> researchTimeLabel, lblOriginalTime;
    engine::Weak<engine::UISprite> icoTime;
    engine::Weak<engine::UILabel> instantResearchLabel;
    engine::Weak<engine::UISprite> goldContainer;
    engine::Weak<engine::UILabel> instantResearchGoldLabel;
    engine::Weak<engine::UISprite> icoGold;
    engine::Weak<engine::SceneObject> buttonsGO, requirementGO, nextsGO, next_rank;
    engine::Weak<BuildCost> cost;
    engine::Weak<engine::UISprite> icoLock, icoMax;
    engine::Weak<engine::SceneObject> workerGroup;
    engine::Weak<engine::SceneObject> busyObject;
    engine::Weak<WorkerSpeedAndCancelBar> workerBar;
    engine::Weak<engine::SceneObject> detailButton;
    engine::Weak<engine::UIScrollView> scrollView;
    engine::Weak<engine::SceneObject> content;
    engine::Weak<ZRListViewShadow> shadow;
    ResearchProxy::ResearchPtr nextResearchVO;
    int32_t instantResearchGold { 0 };
    float height { 0 };

    void initData(const std::shared_ptr<ResearchNode>& main);
    void OnClickResearch();
    void OnClickInstantResearch();
    void OnClickResearchInfo();
    float GetTopItemY();
    float GetBottomItemY();
    float GetBottomHeight() { return height; }
    // By the parity of the property name, as the totals read it (an odd name is absolute).
    static std::string unitType(int32_t effectID) { return PropertyProxy::getPercent(effectID) == 0 ? "%" : ""; }
    // The price of studying the next level at once: shortfalls and the reduced time.
    static int32_t InstantPrice(const ZRClient::ResearchVO& next, float reducedTime);
    // The requirement line of a locked or blocked level row.
    static std::string RequirementText(const ZRClient::ResearchVO& next);

    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ResearchInfoView"; }
    bool WantsUpdate() const override { return false; }

private:
    void ShowValues(const ResearchNode& node, bool hasNext, float descY, float descHeight);
    void ShowMode(const ResearchNode& node, bool hasNext);
    void PlaceMarks();
    void ShowJob(const ResearchNode& node);
};

class ResearchInfoViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ResearchInfoViewMediator";
    explicit ResearchInfoViewMediator(const std::shared_ptr<ResearchInfoView>& view) : ZRContentMediator(NAME, view) { }
    std::shared_ptr<ResearchNode> researchNode;

    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    std::shared_ptr<ResearchInfoView> View() const;
};
