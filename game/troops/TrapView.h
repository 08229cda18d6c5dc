/*
 * Declares the trap list page and the mediator that supplies its rows. The page holds the widgets
 * and the building and works out row heights; the mediator holds the records by level and the busy
 * worker, and answers the list view's questions from them. It refers to the page weakly and has to
 * look it up again before each use.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/city/BuildingVO.h"
#include "game/city/Worker.h"
#include "game/troops/TroopVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
}
class IListItem;
class TrapGridItem;
class UIHelpContent;
class ZRListView;

// The walls' trap list: every trap type of the game in rows by level, with the count of
// traps in the city against the trap capacity. A cell's tap opens its trap's page.
class TrapView final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "trap_dialog";
    static constexpr std::string_view CONTENT_ID = "defense_trap_content";
    // Equal to TrapInfoView::CONTENT_ID; a change to one without the other would break the way
    // from a cell to its trap's page.
    static constexpr std::string_view INFO_CONTENT_ID = "trap_info_content";
    static constexpr std::string_view WINDOW_STYLE = "popwindow";
    // Height of one line of four cells, not of a whole level: getHeight multiplies it by the
    // number of lines.
    static constexpr float LINE_HEIGHT = 270;

    engine::Weak<engine::UILabel> lbltrapCount;
    engine::Weak<ZRListView> listView;
    engine::Weak<TrapGridItem> trapGridItemPrefab;
    ZRClient::BuildingPtr _buildVO;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::UIButton> lblHelp;

    void initUI();
    // Static, as it depends on the list alone; the mediator can measure a row without a living
    // view.
    static float getHeight(const std::vector<ZRClient::TroopPtr>& list);
    void ClickTrap(const std::any& obj);
    void OnClickHelp();

    std::string_view TypeName() const override { return "TrapView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class TrapViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "TrapViewMediator";
    explicit TrapViewMediator(const std::shared_ptr<TrapView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    // The worker busy with traps when the page was created, handed to each row; null if there was
    // none.
    ZRClient::WorkerPtr worker;
    // The key is the trap level. The map's ascending order is also the row order, so replacing it
    // with an unordered container would shuffle the rows.
    std::map<int32_t, std::vector<ZRClient::TroopPtr>> _dic;

    void OnRegister() override;
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    void updateTrapList();
    // Counts levels, not traps: six traps spread over two levels make two rows.
    int GetTotalNum(ZRListView& list) const { return static_cast<int>(_dic.size()); }
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    float GetHeight(ZRListView& list, int index) const;

private:
    void verifyData();
    // The traps of row index; null past the last row.
    const std::vector<ZRClient::TroopPtr>* Level(int index) const;
    std::shared_ptr<TrapView> View() const;
    std::weak_ptr<TrapView> m_view;
    // A lifetime token whose number is not used. The list's callbacks keep weak copies, which
    // expire with the mediator, so they must test the token before touching it.
    std::shared_ptr<int> m_alive { std::make_shared<int>(0) };
};
