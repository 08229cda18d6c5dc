/*
 * Declares the board view and the mediator that feeds it. The view holds weak references to its
 * widgets and no game state beyond the inherited row data, while the mediator holds the view
 * weakly and refreshes it on notifications.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
}
class UIHelpContent;
struct MonsterGameGDS;

// The cave board ("small_game_board_content"): one row a monster tier, and the swords.
class SmallGameBoard final : public BaseListView {
public:
    // Shows SmallGameProxy's swords with comma grouping, or 0 when there is no proxy.
    engine::Weak<engine::UILabel> lblEnergyValue;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::UIButton> lblHelp;

    void initData();
    void setEnergyValue();
    void clickSmallGameBoardItem(std::shared_ptr<MonsterGameGDS> record);
    void OnClickHelp();
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;

    std::string_view TypeName() const override { return "SmallGameBoard"; }
    const engine::MethodTable& Methods() const override;
    // Nothing changes from frame to frame; refreshes come from the mediator.
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};

class SmallGameBoardMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SmallGameBoardMediator";
    explicit SmallGameBoardMediator(const std::shared_ptr<SmallGameBoard>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    std::shared_ptr<SmallGameBoard> View() const;
    // Weak, so the mediator does not keep a closed board alive; go through View(), which also
    // filters out a destroyed one.
    std::weak_ptr<SmallGameBoard> m_view;
};
