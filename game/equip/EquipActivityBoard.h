/*
 * Declares the event equipment board, its list rows and the mediator that fills it. The board owns
 * the group records and the worker and passes both to the rows; a row keeps its record and returns
 * it to the board when clicked. Scene objects are held by weak references, which can be empty and
 * are checked before use. Neither rows nor board take per-frame updates: the countdown runs on a
 * timer.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include "game/equip/EquipActivityVO.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
class TweenColor;
}
class UIHelpContent;

// One group of event equipment: its name and its monster's model drawn by a camera of
// its own, and the forge effect while the group's class is crafted.
class EquipActivityItem final : public engine::Cloneable<EquipActivityItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "EquipActivityItem";
    // Rows alternate between these two by index; the colour goes to the effect's sprite and to the
    // start of its tween.
    static constexpr engine::Color ODD_COLOR { 0.4f, 0, 1, 1 };
    static constexpr engine::Color EVEN_COLOR { 1, 0.92156863f, 0.015686275f, 1 };

    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UISprite> bg;
    engine::Weak<engine::UISprite> effectSprite;
    engine::Weak<engine::TweenColor> effectTween;
    // Switched on when the running job's class belongs to this row's group.
    engine::Weak<engine::SceneObject> effect;
    // Parent of the loaded model; everything under it is destroyed when another model arrives.
    engine::Weak<engine::SceneObject> modelAnchor;
    // Its clip planes are set from the row's index.
    engine::Weak<engine::Camera> modelCamera;
    // Marks where the loading indicator appears until the model has loaded.
    engine::Weak<engine::SceneObject> busyAnchor;

    // Null until initData has run with a record; clicks do nothing while it is null.
    std::shared_ptr<ZRClient::EquipActivityVO> vo;

    void initData(const std::shared_ptr<ZRClient::EquipActivityVO>& record, const ZRClient::WorkerPtr& job, int index);
    void OnClickItem();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "EquipActivityItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowModel(const std::shared_ptr<engine::SceneObject>& model, float near, float far);
};

// The groups of event equipment ("equip_activity_board_content").
class EquipActivityBoard final : public BaseListView {
public:
    engine::Weak<engine::UILabel> lblSilver;
    // Visible only while the worker is busy.
    engine::Weak<engine::SceneObject> workerBar;
    engine::Weak<engine::UILabel> lblWorkerDesc;
    engine::Weak<engine::UILabel> lblWorkerTime;
    engine::Weak<engine::UIProgressBar> workerProgress;
    engine::Weak<engine::UILabel> lblDetails;
    engine::Weak<engine::UILabel> lblStorage;
    engine::Weak<engine::UIButton> btnHelp;
    engine::Weak<UIHelpContent> helpContent;

    // Refreshed by setWorker and read by the timer and the rows. It is null when there is no city
    // or no crafting worker.
    ZRClient::WorkerPtr worker;

    void initData();
    void setSilver();
    void setWorker();
    void UpdateTimeLeft();
    // The groups of the event classes, 1, 2, ... until the first number without one.
    static std::vector<std::shared_ptr<ZRClient::EquipActivityVO>> Groups();

    void clickEquipItem(std::shared_ptr<ZRClient::EquipActivityVO> record);
    void OnClickDetails();
    void OnClickStorage();
    void OnClickHelp();

    std::string WindowId() const;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    std::string_view TypeName() const override { return "EquipActivityBoard"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class EquipActivityBoardMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "EquipActivityBoardMediator";
    explicit EquipActivityBoardMediator(const std::shared_ptr<EquipActivityBoard>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnCreate(const std::any& data) override;

    bool isDoingWork { false };

private:
    std::shared_ptr<EquipActivityBoard> ActiveView() const;
    // Does not keep the view alive, so it is locked anew at each use.
    std::weak_ptr<EquipActivityBoard> m_view;
};
