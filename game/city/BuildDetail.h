/*
 * Declares the view that shows one building's next level and the events its buttons raise. The
 * widgets are weak references owned by the scene, while the two building records are shared and
 * stay alive with the view. SetData stores the records and drives the separate fill methods;
 * subscribers to the three events decide what a press does.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/city/BuildingVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/list/ListEvent.h"
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
}
class BuildCost;
class BuildEffect;
class BuildInfoEffect;
class BuildReward;
class ZRListViewShadow;

// The construct and upgrade dialog ("buildingdetail"): the next level's picture, times,
// instant price, costs, effects and rewards, and whether it can be started.
class BuildDetail final : public ZRContent {
public:
    // Vertical space between the effect area and the cost block.
    static constexpr float COST_GAP = 26;
    static constexpr int32_t WALLS_WIDTH = 364;
    static constexpr int32_t WALLS_HEIGHT = 354;
    static constexpr float WALLS_Y = -184;
    static constexpr float WATCHTOWER_TIPS_Y = -10;
    // Space between icon and label in the gold and time boxes.
    static constexpr int32_t PRICE_GAP = 5;

    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UIButton> btnBuildNow;
    engine::Weak<engine::UIButton> btnBuild;
    engine::Weak<engine::UILabel> lblBuildNow;
    engine::Weak<engine::UISprite> goldContainer;
    engine::Weak<engine::UILabel> lblBuildGold;
    engine::Weak<engine::UISprite> icoGold;
    engine::Weak<engine::UILabel> lblBuild;
    engine::Weak<engine::UISprite> timeContainer;
    engine::Weak<engine::UILabel> lblBuildTime;
    engine::Weak<engine::UISprite> icoTime;
    engine::Weak<engine::UILabel> lblOriginalTime;
    engine::Weak<engine::UILabel> lblNote;
    engine::Weak<engine::UIButton> btnGoTo;
    engine::Weak<engine::UILabel> lblGoto;
    engine::Weak<engine::UILabel> lblEffect;
    engine::Weak<BuildEffect> effect;
    engine::Weak<BuildInfoEffect> infoEffect;
    engine::Weak<BuildReward> reward;
    engine::Weak<BuildCost> cost;
    engine::Weak<engine::UILabel> labelbusy;
    engine::Weak<engine::SceneObject> group;
    engine::Weak<engine::SceneObject> noBuildGroup;
    engine::Weak<ZRListViewShadow> shadow;
    engine::Weak<engine::SceneObject> content;
    engine::Weak<engine::UIScrollView> scrollView;
    // Extent of effect and costs together, computed by SetEffect and reported to the shadow as the
    // bottom item's height.
    float height { 0 };
    // Both build events carry nextBuildVO, the goto event a building type.
    ListEvent<const ZRClient::BuildingPtr&> OnBuildNowHandler;
    ListEvent<const ZRClient::BuildingPtr&> OnBuildHandler;
    ListEvent<int32_t> OnGotoHandler;
    ZRClient::BuildingPtr buildVO;
    ZRClient::BuildingPtr nextBuildVO;
    // Type of the first unmet requirement; meaningful only while the goto button is shown.
    int32_t needBuildType { 0 };

    // The price last displayed, 0 when the next record has no city.
    int32_t instantBuildingGold() const { return m_instantBuildingGold; }

    // Safe to repeat with the same records, which re-reads costs and requirements.
    void SetData(const ZRClient::BuildingPtr& buildVO, const ZRClient::BuildingPtr& nextBuildVO);
    void InitUI();
    void SetIco();
    void SetCost();
    void SetEffect();
    void SetReward();
    // Expects both records to be set, like the other fill methods.
    void CheckRequiremnts();
    void OnBuildNow();
    void OnBuild();
    void OnGoto();
    float GetTopItemY() const;
    float GetBottomItemY() const;
    float GetBottomHeight() const { return height; }

    // The item rows of a level's costs: (I2, I1) reversed from level 31 or without I1,
    // (I1, I2) up to level 30 or without I2.
    struct ItemOrder {
        std::vector<int32_t> ids;
        // True when the second item stands first, so the counts must be swapped as well.
        bool isRevert { false };
    };
    // Static and free of view state: the result depends on the arguments alone.
    static ItemOrder OrderItems(int32_t item1, int32_t item2, int32_t nextLevel);

    // The captions and the shadow's callbacks, once.
    void Awake() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "BuildDetail"; }
    bool WantsUpdate() const override { return false; }

private:
    int32_t m_instantBuildingGold { 0 };
    // Written by SetCost and read by SetEffect; it keeps its old value when the cost widget is
    // missing.
    int32_t m_costHeight { 0 };
};
