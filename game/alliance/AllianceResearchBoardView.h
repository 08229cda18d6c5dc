/*
 * Declares the alliance research overview page and the mediator that drives it through the page
 * pointer kept by its base class. The three group buttons differ only in the number they hand to
 * one private OpenGroup, so another group would need just a handler with a new number. The widgets
 * are held weakly, while the running job is shared.
 */
#pragma once
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

class UIHelpContent;
namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
}
namespace ZRClient {
class Worker;
}

// The alliance research overview: the level sum, the recommended research, the running
// research job, and one button per group opening its list.
class AllianceResearchBoardView final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_research_board_view";

    // A weak reference does not keep its widget alive, so each use has to call Get and test the
    // result for null.
    engine::Weak<engine::UILabel> lblProduction;
    engine::Weak<engine::UILabel> lblBattle;
    engine::Weak<engine::UILabel> lblOther;
    engine::Weak<engine::UILabel> lblTotal;
    engine::Weak<engine::UILabel> lblTotalValue;
    engine::Weak<engine::UILabel> lblCurrent;
    engine::Weak<engine::UILabel> lblCurrentValue;
    engine::Weak<engine::SceneObject> workerGroup;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UIProgressBar> progressBar;
    engine::Weak<engine::UILabel> lblDetails;
    // Children "1", "2", "3" after the groups.
    engine::Weak<engine::SceneObject> effects;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::UIButton> btnHelp;
    engine::Weak<engine::SceneObject> goRecommend;
    // Shared, not weak: the job stays alive while the view holds it, and the pointer is empty
    // until one is assigned.
    std::shared_ptr<ZRClient::Worker> worker;

    void initData();
    void UpdateTimeLeft();
    void onProductionClick() { OpenGroup(1); }
    void onBattleClick() { OpenGroup(2); }
    void onOtherClick() { OpenGroup(3); }
    void onDetailsClick();
    void onClickToRecommend();
    void OnClickHelp();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceResearchBoardView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    bool JobCounts() const;
    void OpenGroup(int32_t group);
    void OpenDetail(int32_t id, int32_t level);
};

class AllianceResearchBoardViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceResearchBoardViewMediator";
    explicit AllianceResearchBoardViewMediator(const std::shared_ptr<AllianceResearchBoardView>& view) : ZRContentMediator(NAME, view) { }

    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    void Refresh();
    // The cast gives null when the page is empty or of another type, so callers have to test the
    // result before using it.
    std::shared_ptr<AllianceResearchBoardView> View() const { return std::dynamic_pointer_cast<AllianceResearchBoardView>(Page()); }
};
