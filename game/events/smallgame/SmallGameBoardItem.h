/*
 * Declares the tier row, which is cloned and recycled by the board's list. It is a list item to
 * the board and at the same time the data source of its own reward list, with datas shared between
 * the two roles. Work that takes time goes through Invoke, tweens and load callbacks, so the row
 * needs no per-frame update.
 */
#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class TweenColor;
class TweenHeight;
class UILabel;
class UISprite;
}
class IAPRewardItem;
class IListItem;
class ZRListView;
struct MonsterGameGDS;

// One tier of the cave board: its monster drawn by the row's own camera, name, attack price,
// lock and a fold-out list of its possible rewards.
class SmallGameBoardItem final : public engine::Cloneable<SmallGameBoardItem, ViewListItem> {
public:
    // Returned by Type(), the name list items are reused under.
    static constexpr std::string_view TYPE_NAME = "SmallGameBoardItem";
    // Parity is that of the zero-based row index, so the first row is even.
    static constexpr engine::Color ODD_COLOR { 0.4f, 0, 1, 1 };
    static constexpr engine::Color EVEN_COLOR { 1, 0.92f, 0.016f, 1 };

    // Null until initData runs; isUnlock is false in that state.
    std::shared_ptr<MonsterGameGDS> vo;
    // Avatar last asked for, whether or not its model has arrived; late answers are compared with
    // it.
    int32_t preAvatar { 0 };
    // One inner list for each reward, as ParseRewardsDisplay returns them.
    std::vector<std::vector<int32_t>> datas;
    engine::Weak<engine::SceneObject> monsterAvatar;
    engine::Weak<engine::Camera> camera;
    engine::Weak<engine::UISprite> bg, sprEffect;
    engine::Weak<engine::TweenColor> twEffect;
    engine::Weak<engine::UILabel> lblName, lblEnergyValue;
    engine::Weak<engine::UISprite> spEnergy;
    engine::Weak<engine::SceneObject> itemLock;
    engine::Weak<engine::SceneObject> rewards;
    engine::Weak<ZRListView> rewardListView;
    // Template the reward tiles are cloned from; without it GetItems returns null.
    engine::Weak<IAPRewardItem> listItem;
    // Its From value doubles as the folded height of the row.
    engine::Weak<engine::TweenHeight> tweenHeight;
    engine::Weak<engine::SceneObject> effect;
    engine::Weak<engine::SceneObject> _indicator;

    void initUI() override;
    void initData(const std::shared_ptr<MonsterGameGDS>& record, int index, int depth);
    bool isUnlock() const;
    void onItemClick();
    void onRewardButtonClick();
    void onRewardBGClick();
    void clearData();
    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    int GetTotal(ZRListView& list) const { return static_cast<int>(datas.size()); }

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "SmallGameBoardItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void ShowRewards();
    void ShowModel(const std::shared_ptr<engine::SceneObject>& model, float near, float far);
};
