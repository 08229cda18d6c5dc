#pragma once
#include "engine/SceneObject.h"
#include "game/war/ThroneVO.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class IListItem;
class ThroneTitleInfoGiftItem;
class ZRListView;

// The king's gift chests; for a target player each with the button that sends it.
class ThroneTitleInfoGift final : public engine::Cloneable<ThroneTitleInfoGift> {
public:
    // Between two rows.
    static constexpr float ROW_GAP = 10;

    engine::Weak<ZRListView> listView;
    engine::Weak<ThroneTitleInfoGiftItem> itemTemplate;
    engine::Weak<engine::SceneObject> empty;
    std::vector<ZRClient::ThroneGiftVO> gifts;
    // The target player; 0 when the gifts are only looked at.
    int32_t playerId { 0 };
    // Filled once: later reads show no busy indicator.
    bool isInit { false };
    bool isRequesting { false };

    void SetData(int32_t target, const std::vector<ZRClient::ThroneGiftVO>& list);
    // A row's grant button.
    void OnClickGrantGift(int32_t giftId);

    int GetTotalNum(ZRListView& list);
    float GetHeight(int index);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ThroneTitleInfoGift"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void Reload();
};
