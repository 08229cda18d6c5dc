#pragma once
#include "engine/SceneObject.h"
#include "game/city/BuildingVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
class UITexture;
}
class BuildInfoEffect;
class WorkerSpeedAndCancelBar;

// The information dialog of a building that stands in the city ("buildinginfo"): its
// picture, description and tips, the effect panel, its level against the highest, the
// job running on it and, for field buildings, a demolish button.
class BuildInfo final : public ZRContent {
public:
    static constexpr int CASTLE_SIZE = 460;
    static constexpr int WALLS_WIDTH = 364;
    static constexpr int WALLS_HEIGHT = 354;
    static constexpr float WALLS_Y = -184;

    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UILabel> lblTips;
    engine::Weak<engine::UILabel> lblTipsName;
    engine::Weak<BuildInfoEffect> effect;
    engine::Weak<engine::UIButton> btnDestory;
    engine::Weak<engine::UILabel> lblDestory;
    engine::Weak<engine::SceneObject> workerContent;
    engine::Weak<engine::UIProgressBar> slider;
    engine::Weak<engine::UILabel> lblLevel;
    // Copied once into workerContent for a running job.
    engine::Weak<WorkerSpeedAndCancelBar> workerBarTemplate;
    std::function<void()> OnInfoHandler;
    std::function<void()> OnDestoryHandler;
    engine::Weak<WorkerSpeedAndCancelBar> workerBar;
    engine::Weak<engine::UILabel> labelbusy;

    // "building.<type>.name" + " " + "common.lv" + the level: the title of both contents.
    static std::string TitleOf(const ZRClient::BuildingVO& building);
    // The types that can be demolished: the fields and the tents.
    static bool CanDestory(int32_t typeId);

    void SetData(const ZRClient::BuildingPtr& building);
    void OnInfo();
    void OnDestoryBuild();

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "BuildInfo"; }
    bool WantsUpdate() const override { return false; }
};

class BuildInfoMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "BuildInfoMediator";
    explicit BuildInfoMediator(const std::shared_ptr<BuildInfo>& view) : ZRContentMediator(NAME, view) { }

    ZRClient::BuildingPtr buildVO;

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    // Data that is no building record opens nothing.
    void OnCreate(const std::any& data) override;
    void OnInfoHandler();
    void OnDestoryBuild();
    void ChangeResource(const ZR::MVC::NotificationPtr& note);

private:
    std::shared_ptr<BuildInfo> View() const;
};
