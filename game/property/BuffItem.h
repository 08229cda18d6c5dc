#pragma once
#include "core/records/ZRClientVO.h"
#include "ui/list/GridItem.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UISlider;
class UISprite;
}
namespace ZRClient {
class BuffVO;
}

// A cell of the buff grid: one held buff (ZRClient::BuffVO), its id the buff type. While a
// buff runs it shows its progress with a sweeping highlight.
class BuffItem final : public engine::Cloneable<BuffItem, GridItem> {
public:
    static constexpr float SWEEP_STEP = 0.025f;
    static constexpr float SWEEP_END = 1.02f;

    engine::Weak<engine::UILabel> name;
    engine::Weak<engine::UISlider> percent;
    engine::Weak<engine::UILabel> time;
    engine::Weak<engine::UISprite> blueTime;
    float fillAmount { 0 };
    bool invertFill { false };
    std::shared_ptr<ZRClientVO> data;

    void initUI(const std::shared_ptr<engine::SceneObject>& parent) override;
    // A record of unknown kind: kept, nothing shown. The parent is the grid the cell sits in.
    void setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClientVO>& record);
    // The buff shown.
    void setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClient::BuffVO>& record);
    // The progress of a running buff: the elapsed part and the time left (0 once past).
    void setProgress(const ZRClient::BuffVO& buff);
    void hideProgress();
    bool isProgressShown() const;
    // The buff type's description.
    void showDesc() override;
    // A tap: the description toggles while it shows, else "clickItem" goes up with the type.
    void onClick();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "BuffItem"; }
    void Update() override;
};
