#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Texture;
class UILabel;
class UISprite;
class UITexture;
}
namespace ZRClient {
class ItemVO;
}

// The tile of one pack reward {kind, id, amount}: icon, name, amount, quality frame, gem
// level and the option mark; a tap explains an item or a piece of equipment.
class IAPRewardItem final : public engine::Cloneable<IAPRewardItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "IAPRewardItem";
    static constexpr std::string_view ODD_BG = "shennvtiao";
    static constexpr std::string_view EVEN_BG = "dannvliao";

    engine::Weak<engine::UISprite> sprite;
    engine::Weak<engine::UITexture> texture;
    engine::Weak<engine::UILabel> name;
    engine::Weak<engine::UILabel> count;
    // Optional.
    engine::Weak<engine::UISprite> bg;
    engine::Weak<engine::UITexture> quality;
    engine::Weak<engine::UITexture> optionEffect;
    engine::Weak<engine::UILabel> gemLevel;
    // The equipment record (as the equipment model hands it out) and the item shown.
    std::any equipVO;
    std::shared_ptr<ZRClient::ItemVO> itemVO;
    int32_t rewardType { 0 };
    float effectTime { 0 };

    using ViewListItem::SetData;
    // index: the tile's position in its list or grid. Fewer than three numbers, or a
    // reward without display values, leave the tile empty.
    void setItem(std::span<const int32_t> reward, int index, bool isOption);
    void OnClickRewardItem();
    // One step of the option mark's shine; stops itself once the mark hides.
    void UpdateOptionEffect();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "IAPRewardItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void ShowEmpty();
    void SetQuality(std::shared_ptr<engine::Texture> frame, bool shown, int32_t qualityValue);
    void OpenEquipDetail(int32_t type, std::any equip, std::any item);
    // Counts the fills, so that an icon still loading for an earlier reward never lands on a later one.
    uint64_t m_fill { 0 };
};
