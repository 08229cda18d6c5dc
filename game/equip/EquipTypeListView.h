/*
 * Declares the list of craftable classes and the mediator that feeds it. The mediator fills the
 * view through initData and passes on resource and job notifications, while the view holds the
 * pieces its rows are drawn from. The click methods are reached by name through Methods(), so
 * renaming one means changing that table too.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/equip/EquipTypeListData.h"
#include "game/equip/EquipVO.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
}
class EquipTypeItem;
class UIHelpContent;

// The classes of one kind, one event group or one set that can be crafted, each at its
// top quality ("equip_type_list_content").
class EquipTypeListView final : public BaseListView {
public:
    // From this player level on the list opens scrolled to fitting rows; below it there is no
    // scrolling.
    static constexpr int32_t FIT_FROM_LEVEL = 10;
    static constexpr float END_MARGIN = 8;

    engine::Weak<engine::UILabel> lblSilver;
    engine::Weak<engine::SceneObject> silverGroup;
    engine::Weak<engine::UIButton> btnStorage;
    engine::Weak<engine::UILabel> lblStorage;
    engine::Weak<engine::UIButton> btnHelp;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::UIButton> btnBuy;
    engine::Weak<engine::UILabel> lblBuy;

    // An EquipTypeConstants slot; it selects the class rows in the normal view alone.
    int32_t equipType { 0 };
    int32_t type { EquipMainTypeConstants::NORMAL };
    int64_t playerEquipmentID { 0 };

    void initData(int32_t kind, int32_t viewType, int64_t id, const std::vector<std::shared_ptr<EquipClassGDS>>& equips);
    void setSilver();
    // Reloads every row.
    void Reload();
    // The first row to show: see setListPosition.
    static int32_t FitTarget(const std::vector<int32_t>& levels, int32_t playerLevel);
    void MoveToFitLevel();
    void setListPosition(int32_t target, int32_t count);
    // The dialog title of the view: a group's or set's name, else the kind's key.
    static std::string Title(const EquipTypeListData& data);

    void clickEquipButton(std::shared_ptr<EquipTypeItem> row);
    void clickSetDetail();
    void OnClickStorage();
    void OnClickBuy();
    void OnClickHelp();

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    std::string_view TypeName() const override { return "EquipTypeListView"; }
    const engine::MethodTable& Methods() const override;
    // The view changes on notifications and clicks, and the rows run their own timers, so no
    // per-frame call is needed.
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    std::shared_ptr<ZRClient::EquipVO> Row(size_t index) const;
    std::vector<std::shared_ptr<EquipClassGDS>> m_equips;
};

class EquipTypeListViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "EquipTypeListViewMediator";
    explicit EquipTypeListViewMediator(const std::shared_ptr<EquipTypeListView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnCreate(const std::any& data) override;
    void OnBack(const std::any& data) override;

    // Set when a busy job has been shown, so that later WORKER_DOING notices do not reload the
    // list again.
    bool isDoingWork { false };

private:
    std::shared_ptr<EquipTypeListView> ActiveView() const;
    // Weak, so the mediator does not keep the view alive; a use has to lock it and check for null.
    std::weak_ptr<EquipTypeListView> m_view;
};
