#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "ui/widgets/RewardVO.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}
class IListItem;
class RewardListItem;
class ZRListView;

// The rewards of an attack on a camp: a row of reward cells, centred and still when they
// fit the visible width, or a failure text when there are none.
class ReportCampsite final : public engine::Cloneable<ReportCampsite> {
public:
    // Added to the centred rows' x.
    static constexpr float CENTRE_OFFSET = 20;

    engine::Weak<ZRListView> listView;
    engine::Weak<RewardListItem> itemTemplate;
    engine::Weak<engine::UILabel> lblFailed;
    engine::Weak<engine::UILabel> lblTitle;
    std::vector<RewardPtr> reward_list;

    void SetData(const std::vector<RewardPtr>& _reward_list);

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) const { return static_cast<int>(reward_list.size()); }

    std::string_view TypeName() const override { return "ReportCampsite"; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
