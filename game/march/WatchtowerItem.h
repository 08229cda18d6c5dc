/*
 * Declares the list entry for one march and the row that places two of them side by side. The row
 * forwards each record with the watchtower level, and the entry then keeps its own countdown and
 * reports taps through a handler set from outside. Both can be cloned from a template, and both
 * are identified by a type name when rows are reused.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/march/WatchtowerLook.h"
#include "ui/list/ViewListItem.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}
namespace ZRView {
struct WatchTowerVO;
}
class UICastleSlot;

// One incoming march of the watchtower's list: who comes, as what, at what, and when.
class WatchtowerItem final : public engine::Cloneable<WatchtowerItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "WatchtowerItem";
    static constexpr std::string_view UPDATE_PROGRESS = "updateProgress";

    // Each weak field also has a line in RemapReferences, which is what points a copy at its own
    // widgets. A field added here needs one there as well.
    engine::Weak<engine::UITexture> avatar;
    engine::Weak<engine::UILabel> lblName, lblMarchType, lblResType, lblArrive;
    engine::Weak<engine::UITexture> targetTexture;
    engine::Weak<engine::SceneObject> towerPart, throneIcon, ignored;
    engine::Weak<UICastleSlot> castleSlot;
    engine::Weak<engine::UIProgressBar> progressBar;
    engine::Weak<engine::UISprite> barBg;
    // Null until SetData has run. Taps and progress steps test it before use.
    std::shared_ptr<ZRView::WatchTowerVO> vo;
    // Gets the record held at the moment of the tap, so a reused item needs no new handler. An
    // empty handler means taps do nothing.
    std::function<void(const std::shared_ptr<ZRView::WatchTowerVO>&)> OnClickItemHandler;

    std::string Type() const override { return std::string(TYPE_NAME); }
    // level: the watchtower's; the arrival shows from 5.
    void SetData(const std::shared_ptr<ZRView::WatchTowerVO>& record, int32_t level);
    void updateProgress();
    void OnClickItem();

    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "WatchtowerItem"; }
    bool WantsUpdate() const override { return false; }
};

// Two list entries side by side.
class DoubleWatchtowerItem final : public engine::Cloneable<DoubleWatchtowerItem, ViewListItem> {
public:
    // The list asks for reusable rows under this name, and Type() returns the same text so that a
    // row can be found again.
    static constexpr std::string_view TYPE_NAME = "DoubleWatchtowerItem";
    engine::Weak<WatchtowerItem> leftItem, rightItem;

    std::string Type() const override { return std::string(TYPE_NAME); }
    // A missing right entry hides the right item.
    void SetData(const std::shared_ptr<ZRView::WatchTowerVO>& left, const std::shared_ptr<ZRView::WatchTowerVO>& right, int32_t level);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "DoubleWatchtowerItem"; }
    bool WantsUpdate() const override { return false; }
};
