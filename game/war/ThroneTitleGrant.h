#pragma once
#include "engine/SceneObject.h"
#include "game/war/ThroneVO.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ZRClient {
class PlayerVO;
}
class IListItem;
class ThroneTitleGrantItem;
class ZRListView;

// The king's grant page: every title with its effects and a grant button for the target
// player, who may hold one title at a time.
class ThroneTitleGrant final : public engine::Cloneable<ThroneTitleGrant> {
public:
    static constexpr float ROW_HEIGHT = 170;

    engine::Weak<ZRListView> listView;
    engine::Weak<ThroneTitleGrantItem> itemTemplate;
    std::vector<std::shared_ptr<ZRClient::ThroneTitleVO>> titles;
    std::shared_ptr<ZRClient::PlayerVO> player;
    // The title the target holds with time left; null when none.
    std::shared_ptr<ZRClient::ThroneTitleVO> playerTitle;
    // A grant is on its way: every button waits for the reply.
    bool isRequestIng { false };

    void SetData(const std::shared_ptr<ZRClient::PlayerVO>& target, const std::vector<std::shared_ptr<ZRClient::ThroneTitleVO>>& list);
    void UpdateTitle();
    void UpdateTimeForTitle();
    // A row's grant button.
    void OnClickGrantTitle(int32_t titleType);

    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ThroneTitleGrant"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void Reload();
};
