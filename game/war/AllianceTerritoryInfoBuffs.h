#pragma once
#include "engine/SceneObject.h"
#include "game/war/AllianceBuildingVO.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}
class AllianceTerritoryBuildingListItem;
class IListItem;
class ZRListView;

// The panel over an alliance building's view listing what the building gives: its buffs
// and debuffs, or the resource tower's site kinds. A tap on its mask dismisses it.
class AllianceTerritoryInfoBuffs final : public engine::Cloneable<AllianceTerritoryInfoBuffs> {
public:
    // The title background is this much wider than the title.
    static constexpr int TITLE_MARGIN = 240;
    static constexpr float ROW_HEIGHT = 90;

    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UISprite> title_bg;
    engine::Weak<ZRListView> listView;
    engine::Weak<AllianceTerritoryBuildingListItem> itemTemplate;
    // Optional.
    engine::Weak<engine::UILabel> lblDesc;
    ZRClient::AllianceBuildingPtr vo;
    std::function<void()> callback;

    // The panel's template part under parent, hidden: mask, title, description, list.
    static std::shared_ptr<AllianceTerritoryInfoBuffs> Build(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name = "infoBuff");

    void Show();
    void Hide();
    void SetTitle(const std::string& title);
    // Lists the building's buff lines from the top; callback runs when the panel is dismissed.
    void SetData(const ZRClient::AllianceBuildingPtr& building, std::function<void()> callback);
    void OnClickMask();

    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceTerritoryInfoBuffs"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
