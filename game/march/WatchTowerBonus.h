/*
 * Declares the bonus panel and the row it repeats. The panel owns a copy of the bonuses and serves
 * them to its list through GetTotalNum and ItemForRowAtIndexPath, while the row holds only its
 * labels and is refilled by SetData. Widgets are held weakly, so each use has to check that they
 * still exist.
 */
#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/social/reports/ReportBonus.h"
#include "ui/list/ViewListItem.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}
class IListItem;
class ZRListView;

// One bonus of the leader: its name and value.
class WatchTowerBonusItem final : public engine::Cloneable<WatchTowerBonusItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "WatchTowerBonusItem";
    engine::Weak<engine::UILabel> lblContent, lblValue;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void SetData(const ZRClient::ReportBonus& bonus);
    // "+ " and the value's shortest decimal, "%" after a percentage; empty at 0 or below.
    static std::string ValueText(const ZRClient::ReportBonus& bonus);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "WatchTowerBonusItem"; }
    bool WantsUpdate() const override { return false; }
};

// The leader's bonuses over a mask that closes them.
class WatchTowerBonus final : public engine::Cloneable<WatchTowerBonus> {
public:
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<ZRListView> listView;
    engine::Weak<WatchTowerBonusItem> itemTemplate;
    // A copy of what Show was given, so the caller's vector may go away while the panel is open.
    std::vector<ZRClient::ReportBonus> bonuses;
    // Optional; called on each tap of the mask. The details page uses it to bring its bonus button
    // back.
    std::function<void()> onClose;

    void Show(const std::vector<ZRClient::ReportBonus>& rows);
    void OnClickMask();
    // Must agree with ItemForRowAtIndexPath, which takes indexes from 0 up to this count less one.
    int GetTotalNum(ZRListView&) const { return static_cast<int>(bonuses.size()); }
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "WatchTowerBonus"; }
    bool WantsUpdate() const override { return false; }
};
