#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
class UIPanel;
class UISprite;
class UITexture;
}
class IAPRewardItem;

// One pack block: name, prices, gold, bonus, options, reward tiles and the time left of
// its sale. Its buttons hand the block's object (named by its index) to the row above.
class IAPAdvanceItem : public engine::Cloneable<IAPAdvanceItem> {
public:
    engine::Weak<engine::UILabel> titleLabel;
    engine::Weak<engine::UISprite> titleSprite;
    // Its parent is the more button.
    engine::Weak<engine::UILabel> moreLabel;
    // The comparison price; its parent holds the "black_line" sprite.
    engine::Weak<engine::UILabel> buyLabel;
    // Its parent is the option button.
    engine::Weak<engine::UILabel> optionLabel;
    engine::Weak<engine::UILabel> goldLabel;
    engine::Weak<engine::SceneObject> goldIcon;
    engine::Weak<engine::UILabel> timeLabel;
    engine::Weak<engine::UILabel> priceLabel;
    engine::Weak<engine::UILabel> extraRewardLabel;
    engine::Weak<engine::UIGrid> rewardGrid;
    // Made on the block's first fill.
    std::vector<engine::Weak<IAPRewardItem>> rewards;
    engine::Weak<engine::UIPanel> ribbenPanel;
    engine::Weak<engine::UIPanel> rewardPanel;
    engine::Weak<engine::UIPanel> onlyPanel;

    // The buttons: "OnClickItemPaymentBuy", "OnClickItemPaymentMore" and
    // "OnClickItemPaymentOption" up the hierarchy with the block's object.
    void OnBuy();
    void OnMore();
    void OnOption();

    std::string_view TypeName() const override { return "IAPAdvanceItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// The block of the large picture pack, with its purchase limit badge and description.
class IAPSpecialItem final : public engine::Cloneable<IAPSpecialItem, IAPAdvanceItem> {
public:
    engine::Weak<engine::UITexture> picTexture;
    engine::Weak<engine::UILabel> onlyone;
    engine::Weak<engine::UISprite> onlyoneBg;
    engine::Weak<engine::SceneObject> onlyoneObj;
    engine::Weak<engine::SceneObject> freshObj;
    engine::Weak<engine::SceneObject> payBuilderObj;
    engine::Weak<engine::UILabel> desc;

    std::string_view TypeName() const override { return "IAPSpecialItem"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};

// One gold pack block of the normal layout; its object is named by its index.
class IAPNormalItem final : public engine::Cloneable<IAPNormalItem> {
public:
    engine::Weak<engine::UILabel> name;
    engine::Weak<engine::UILabel> price;

    // "OnClickItemPaymentBuy" up the hierarchy with the block's own object.
    void OnBuyGold();

    std::string_view TypeName() const override { return "IAPNormalItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// The gold pictures of a normal block, small to large; exactly one shows.
class IAPGold final : public engine::Cloneable<IAPGold> {
public:
    std::vector<engine::Weak<engine::SceneObject>> golds;

    // An index past the pictures shows the last one.
    void SetGold(int32_t index);

    std::string_view TypeName() const override { return "IAPGold"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
