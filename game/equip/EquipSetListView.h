/*
 * Declares a set's row, the list view that fills such rows, and the mediator that starts the view.
 * One worker pointer is passed from the view to its rows, so panel and rows count down the same
 * job. Widgets are held weakly and data by shared_ptr, which leaves the lifetime of the widgets to
 * the scene.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include "game/equip/EquipSetVO.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}
class UIHelpContent;

// One equipment set: its icon, name, level and description, its bonus lines with a bar
// behind each, and the job's time while one of its pieces is crafted.
class EquipSetListItem final : public engine::Cloneable<EquipSetListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "EquipSetListItem";

    engine::Weak<engine::UISprite> bg;
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> level_desc;
    engine::Weak<engine::UILabel> lblBuffs;
    // One bar for each possible bonus line, top entry first; initData shows as many as the text
    // has lines, so lines beyond the size of this vector get no bar.
    std::vector<engine::Weak<engine::SceneObject>> buffBGs;
    engine::Weak<engine::SceneObject> jobGroup;
    engine::Weak<engine::UILabel> lblJobTime;
    engine::Weak<engine::SceneObject> normal;
    engine::Weak<engine::UIButton> button;

    // Stays null until initData has run with a set, and the click handlers do nothing while it is
    // null.
    std::shared_ptr<ZRClient::EquipSetVO> equipVO;
    // The status as of the last initData. The timer hides the job group at the end of a job but
    // does not renew this value.
    int32_t craftStatus { 0 };
    // May be null; UpdateJobTime reads the remaining time from it on every tick instead of
    // counting down itself.
    ZRClient::WorkerPtr worker;

    void initData(const std::shared_ptr<ZRClient::EquipSetVO>& set, const ZRClient::WorkerPtr& job);
    void UpdateJobTime();
    void OnClickItem();
    void OnClickButton();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "EquipSetListItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;
};

// The equipment sets ("equip_set_list_content"), with the crafting panel of the board.
class EquipSetListView final : public BaseListView {
public:
    // Local y positions of the list object; MoveList leaves x and z alone.
    static constexpr float LIST_Y_WITH_PANEL = -97;
    static constexpr float LIST_Y = -130;

    engine::Weak<engine::UILabel> lblSilver;
    engine::Weak<engine::UILabel> lblStorage;
    engine::Weak<engine::UIButton> btnHelp;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::SceneObject> craftingPanel;
    engine::Weak<engine::UILabel> lblWorkerName;
    engine::Weak<engine::UILabel> lblWorkerTime;
    engine::Weak<engine::UIProgressBar> workerProgress;
    engine::Weak<engine::UILabel> lblDetails;

    // The city's equipment craft worker as of the last setWorker, null without a city. An idle
    // worker is kept here too, so a non-null pointer does not mean that a job runs.
    ZRClient::WorkerPtr worker;

    void initData();
    void setSilver();
    void setWorker();
    void UpdateWorkerTime();
    // One set a run of rows of one set number, in table order, by EquipOrder.
    static std::vector<std::shared_ptr<ZRClient::EquipSetVO>> Sets();

    void clickEquipItem(std::shared_ptr<ZRClient::EquipSetVO> set);
    void clickEquipButton(std::shared_ptr<ZRClient::EquipSetVO> set);
    void OnClickDetails();
    void OnClickStorage();
    void OnClickHelp();

    std::string WindowId() const;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    std::string_view TypeName() const override { return "EquipSetListView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void MoveList(float y);
};

// Holds the view weakly, so it never keeps a closed view alive and has to lock the pointer before
// each use.
class EquipSetListViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "EquipSetListViewMediator";
    explicit EquipSetListViewMediator(const std::shared_ptr<EquipSetListView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnCreate(const std::any& data) override;

    // Handed to EquipBoardInterests together with the view getter; no method of this class reads
    // it for itself.
    bool isDoingWork { false };

private:
    std::shared_ptr<EquipSetListView> ActiveView() const;
    std::weak_ptr<EquipSetListView> m_view;
};
