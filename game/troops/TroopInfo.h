#pragma once
#include "engine/SceneObject.h"
#include "game/troops/TroopVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UISprite;
}
class IListItem;
class TroopGroup;
class TroopInfoPage;
class ZRListView;

// A page of the troop information's list; it has no behaviour of its own.
class TroopInfoItem final : public engine::Cloneable<TroopInfoItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "TroopInfoItem";
    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};

// One troop type of a list at a time ("troopinfo" of "trainTroops"): its avatar, its
// statistics, arrows and page dots to move through the list.
class TroopInfo final : public ZRContent {
public:
    engine::Weak<ZRListView> listView;
    engine::Weak<TroopInfoItem> itemTemplate;
    engine::Weak<TroopGroup> group;
    engine::Weak<TroopInfoPage> troopInfo;
    engine::Weak<engine::SceneObject> btnLeft;
    engine::Weak<engine::SceneObject> btnRight;
    std::vector<engine::Weak<engine::UISprite>> points;
    std::vector<ZRClient::TroopPtr> troops;
    int32_t currentIndex { 0 };

    // The index is brought into the list.
    void SetData(const std::vector<ZRClient::TroopPtr>& list, int32_t curretIndex);
    void UpdateData(bool instant);
    void ShowArrows();
    void HideArrows();
    void OnLeft();
    void OnRight();
    void OnClickPagePoint(const std::any& dot);
    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    int GetTotal(ZRListView& list) const { return static_cast<int>(troops.size()); }

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "TroopInfo"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void UpdatePoints();
    void Show(const ZRClient::TroopPtr& troop, bool panel);
};

class TroopInfoMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "TroopInfoMediator";
    explicit TroopInfoMediator(const std::shared_ptr<TroopInfo>& view) : ZRContentMediator(NAME, view) { }
    // A map of "troops" (the troop records) and "index"; other data shows an empty dialog.
    void OnCreate(const std::any& data) override;
};
