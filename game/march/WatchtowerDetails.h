/*
 * Declares a content page for one march record and the mediator that receives that record when the
 * page is opened. The page shares ownership of the record but reaches its widgets through weak
 * references. Its two list callbacks hand out troop and rally rows by index, and its progress step
 * can be called by name.
 */
#pragma once
#include "game/march/MapTabVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}
namespace ZRView {
struct WatchTowerVO;
}
class IListItem;
class LinkButton;
class MapInfoItem;
class UICastleSlot;
class WatchTowerBonus;
class WatchTowerRallyItem;
class ZRListView;

// One incoming march in detail (content "watch_tower_details"); how much shows follows
// the watchtower's level.
class WatchtowerDetails final : public ZRContent {
public:
    // Text name of updateProgress(), for calls that go by string. It has to match the name in the
    // method table, or such a call finds nothing.
    static constexpr std::string_view UPDATE_PROGRESS = "updateProgress";
    static constexpr int32_t LINK_GAP = 16;

    // Weak references do not keep a widget alive, so Get() can return null and each use has to
    // test the result first.
    engine::Weak<engine::UITexture> avatar;
    engine::Weak<engine::UILabel> lblName, lblLevel, lblMarchType, lblProgress, lblResName;
    engine::Weak<LinkButton> linkCoord;
    engine::Weak<engine::UIProgressBar> progressBar;
    engine::Weak<engine::UISprite> barBg;
    engine::Weak<engine::UITexture> targetTexture;
    engine::Weak<engine::SceneObject> towerPart, throneIcon;
    engine::Weak<UICastleSlot> castleSlot;
    engine::Weak<engine::SceneObject> titleObj;
    engine::Weak<engine::UILabel> lblTitle, lblTroopCount, lblTroopHint;
    engine::Weak<ZRListView> troopList, rallyList;
    engine::Weak<MapInfoItem> troopTemplate;
    engine::Weak<WatchTowerRallyItem> rallyTemplate;
    engine::Weak<engine::SceneObject> topGroup, resourceGroup, bottomGroup;
    engine::Weak<engine::UILabel> lblWood, lblFood, lblStone, lblOre;
    engine::Weak<engine::UILabel> lblWoodName, lblFoodName, lblStoneName, lblOreName;
    engine::Weak<engine::UIButton> btnRallyOpen, btnRallyClose, btnBonus;
    engine::Weak<engine::UILabel> lblBonus;
    engine::Weak<WatchTowerBonus> bonusPanel;

    // Shared, so the record stays alive here even after the list page has replaced its own vector
    // of records.
    std::shared_ptr<ZRView::WatchTowerVO> record;
    // Rows are stored by value, which is why MapTabVO.h is included in full while the record, held
    // by pointer, needs only a forward declaration.
    std::vector<MapTabVO> troopRows;
    int32_t L { 0 };
    int32_t lastSelectIndex { 0 };

    void SetData(const std::shared_ptr<ZRView::WatchTowerVO>& vo);
    void updateProgress();
    void OnRallyOpen();
    void OnRallyClose();
    void OnClickRallyAvatar(int32_t tag);
    void OnBonus();
    // Has the same shape as the row callback of ZRListView: the list that asks and the row index
    // go in, a shared row comes out.
    std::shared_ptr<IListItem> GetTroopItem(ZRListView& list, int index);
    std::shared_ptr<IListItem> GetRallyItem(ZRListView& list, int index);

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "WatchtowerDetails"; }
    bool WantsUpdate() const override { return false; }

private:
    void ShowParticipant(int32_t index);
    void ReloadTroops();
};

// Shows the record the details were opened with; it does not follow later lists.
class WatchtowerDetailsMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "WatchtowerDetailsMediator";
    explicit WatchtowerDetailsMediator(const std::shared_ptr<WatchtowerDetails>& view);
    // The list's mediator passes its record wrapped in std::any. The stored type is exactly
    // std::shared_ptr<ZRView::WatchTowerVO>, and an any_cast has to name that same type to get it
    // out.
    void OnCreate(const std::any& data) override;
};
