#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <array>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
}

// The alliance introduction, shown instead of the alliance dialog while the player has
// no alliance: what alliances give, the first-join reward, join or create.
class AllianceTutorialView final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "alliance_tutorial_dialog";
    static constexpr std::string_view CONTENT_ID = "alliance_tutorial_content";
    static constexpr std::string_view STYLE = "popalliancewindow";
    static constexpr size_t DESC_COUNT = 7;

    engine::Weak<engine::UILabel> lblTitle, lblJoin, lblCreate, lblGold, lblGoldText;
    std::array<engine::Weak<engine::UILabel>, DESC_COUNT> lblDesc;
    engine::Weak<engine::SceneObject> goldGroup, buttonGroup;
    std::function<void()> OnJoinHandler, OnCreateHandler;

    // The first-join reward already taken hides the gold and moves the buttons up.
    void SetFirstJoinReward(bool rewarded, int32_t gold);
    void OnJoin();
    void OnCreate();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceTutorialView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class AllianceTutorialViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceTutorialViewMediator";
    explicit AllianceTutorialViewMediator(const std::shared_ptr<AllianceTutorialView>& view) : ZRContentMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
};
