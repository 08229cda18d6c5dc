#pragma once
#include "engine/SceneObject.h"
#include "ui/list/GridItem.h"
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UIProgressBar;
}
namespace ZRClient {
struct AllianceResearchVO;
class Worker;
}

// One research cell of the research list and of the detail: name, icon, level, the
// recommendation mark and the state (maximum level, researching, or collecting points).
// A tap goes up as "OnAllianceResearchItemClick" with the record.
class AllianceResearchItem final : public engine::Cloneable<AllianceResearchItem, GridItem> {
public:
    static constexpr std::string_view CLICK_MESSAGE = "OnAllianceResearchItemClick";

    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> lblLevel;
    engine::Weak<engine::SceneObject> recommendGO;
    engine::Weak<engine::SceneObject> maxLevelGO;
    engine::Weak<engine::UILabel> lblMaxlevel;
    engine::Weak<engine::UIProgressBar> donatingProgress;
    engine::Weak<engine::UILabel> donatingCount;
    engine::Weak<engine::UILabel> donatingStatus;
    engine::Weak<engine::UIProgressBar> researchingProgress;
    engine::Weak<engine::UILabel> researchingStatus;
    engine::Weak<engine::UILabel> researchingTime;
    engine::Weak<engine::SceneObject> effectGO;
    std::shared_ptr<ZRClient::AllianceResearchVO> vo;
    std::shared_ptr<ZRClient::Worker> worker;
    // The alliance's level of the research now.
    int32_t level { 0 };

    // The list's form: under its own parent, the name.
    void SetData(const std::shared_ptr<ZRClient::AllianceResearchVO>& record);
    // With isDetail the description stands in place of the name.
    void setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClient::AllianceResearchVO>& record, bool isDetail);
    void initUI(const std::shared_ptr<engine::SceneObject>& parent) override;
    void setName(bool isDetail);
    void setLevel();
    void setRecommend();
    void setStatus();
    void setMaxLevel();
    void setResearching();
    void setDonating(int32_t status);
    void UpdateResearchingTime();
    void OnClick();
    void onItemClick() { OnClick(); }

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceResearchItem"; }
    void OnDestroy() override;
};
