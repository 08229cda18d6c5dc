#pragma once
#include "core/text/OutsideText.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/march/MapTabVO.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}
namespace ZRClient {
struct TroopVO;
}
class IListItem;
class MapInfoItem;
class ZRListView;

// The troop panel of the gathering, reside and watchtower dialogs: a title over a
// description, then the dragon (when there is one) and the troops, one row each.
class MapTroopInfoContent final : public engine::Cloneable<MapTroopInfoContent> {
public:
    // Room the title background leaves around its text.
    static constexpr int32_t TITLE_BG_PADDING = 70;

    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UISprite> titleBg;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<ZRListView> listView;
    engine::Weak<MapInfoItem> itemTemplate;
    std::vector<MapTabVO> rows;

    // A dragon_type below 0 gives no dragon row; an empty dragon_name shows the type's name.
    void setData(const std::vector<std::shared_ptr<ZRClient::TroopVO>>& troops, const std::string& title, const std::string& desc,
        int32_t dragon_type, int32_t dragon_level, const ZR::OutsideText& dragon_name);
    int GetTotalNum(ZRListView&) const { return static_cast<int>(rows.size()); }
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MapTroopInfoContent"; }
    bool WantsUpdate() const override { return false; }
};
