/*
 * Declares the board page and the mediator that fills it on opening and passes research changes on
 * to it. The page holds weak references to the widgets its template builds, along with the job it
 * shows and the tree page it opened last. It alone holds the hidden object behind the details
 * button and gives that up in OnDestroy.
 */
#pragma once
#include "game/city/Worker.h"
#include "game/property/ResearchNode.h"
#include "game/property/ResearchView.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UIProgressBar;
}

// The research building's dialog ("researchboardview_content"): the running study with
// its time left, and one tab a research kind opening its tree page in the same window.
class ResearchBoardView final : public engine::Cloneable<ResearchBoardView, ZRContent> {
public:
    // Both the key in the method table and the name used to start and cancel the countdown.
    static constexpr char UPDATE_TIME_LEFT[] = "UpdateTimeLeft";

    engine::Weak<engine::UILabel> resource, cityDev, military, cityDef, abilities, fog, craft;
    engine::Weak<engine::SceneObject> workerGroup;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UILabel> lblDetails;
    engine::Weak<engine::UIProgressBar> progressBar;
    engine::Weak<engine::SceneObject> effects;
    // Set by ShowTree and emptied by clearData; may be empty at any time, so it is tested before
    // use.
    engine::Weak<ResearchView> researchView;
    // Null while nothing is being studied. Its researchWorker can be null too, so users test both.
    ZRClient::WorkerPtr worker;

    void initData();
    void UpdateWorker();
    void setEffect();
    void UpdateTimeLeft();
    void onDetailsClick();
    void onResourceClick();
    void onCityDevClick();
    void onMilitaryClick();
    void onCityDefClick();
    void onAbilitiesClick();
    void onFogClick();
    void onCraftClick();
    void playerResearchChange();
    void clearData() { researchView.Reset(); }
    // The node the details button describes; null before the first tap.
    std::shared_ptr<ResearchNode> DetailsNode() const { return m_detailsNode; }

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ResearchBoardView"; }
    // The countdown runs on a one-second repeat, so no per-frame update is needed.
    bool WantsUpdate() const override { return false; }

private:
    void ShowTree(std::string_view contentId);
    // Created together with m_detailsNode, so testing this one for null is enough for both.
    std::shared_ptr<engine::SceneObject> m_detailsObject;
    std::shared_ptr<ResearchNode> m_detailsNode;
};

class ResearchBoardViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ResearchBoardViewMediator";
    explicit ResearchBoardViewMediator(const std::shared_ptr<ResearchBoardView>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
};
