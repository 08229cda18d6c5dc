#pragma once
#include "game/march/AttackMonsterItemVo.h"
#include "ui/frame/ZRContent.h"
#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}
namespace ZRClient {
class MapCellVO;
}
class AttackMonsterItem;
class IListItem;
class ZRListView;

// A resource cell a monster guards (content "fte_monster_res_alert"): the monster's name
// and the items the cell may yield, a few of them centred.
class FTEMonsterResAlert final : public ZRContent {
public:
    static constexpr size_t CENTRED_ROWS = 5;

    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<ZRListView> listView;
    engine::Weak<AttackMonsterItem> itemTemplate;
    std::vector<std::shared_ptr<AttackMonsterItemVo>> items;
    std::array<float, 4> clipRegion {};
    std::array<float, 4> clipPosition {};

    void SetData(const std::shared_ptr<ZRClient::MapCellVO>& mapCell);
    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    int GetTotal(ZRListView& list) const;

    std::string_view TypeName() const override { return "FTEMonsterResAlert"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
