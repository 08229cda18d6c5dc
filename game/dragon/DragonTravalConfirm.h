/*
 * Declares the travel dialog's view and the mediator that connects it to the game's data. The view
 * holds its widgets weakly, the shown dragon and the rows built from it; the mediator feeds it
 * through SetData and receives its clicks through ClickHandler. The list reads GetTotalNum and
 * ItemForRowAtIndexPath, which both work on items.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
}
class AttackMonsterItem;
struct AttackMonsterItemVo;
class DragonVO;
class IListItem;
class ZRListView;

// A dragon's travel ("dragon_traval_confirm" of "dragon_traval_dialog"): what a travel may
// bring and the travel button, the countdown and the early finish, or the rewards to claim.
class DragonTravalConfirm final : public ZRContent {
public:
    // Set by the mediator for the time it is registered; OnClick does nothing while it is empty.
    std::function<void(const std::shared_ptr<DragonVO>&)> ClickHandler;
    engine::Weak<engine::SceneObject> travalGroup;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<ZRListView> listView;
    engine::Weak<engine::SceneObject> empty;
    engine::Weak<AttackMonsterItem> itemTemplate;
    // Rebuilt by each UpdateListView; the list's row index is an index into this vector.
    std::vector<std::shared_ptr<AttackMonsterItemVo>> items;
    engine::Weak<engine::SceneObject> travalingGroup;
    engine::Weak<engine::UILabel> lblTravalDesc;
    engine::Weak<engine::UIButton> btnGotomap;
    engine::Weak<engine::UILabel> lblBtn;
    engine::Weak<engine::UILabel> lblCenterDesc;
    engine::Weak<engine::UIButton> btnSet;
    // Null until SetData brings one; the methods that use it check for that.
    std::shared_ptr<DragonVO> dragon;

    void SetData(const std::shared_ptr<DragonVO>& vo);
    void UpdateListView();
    void updatetime();
    void OnClick();
    void GotoMap();
    void SendAlreadyEye();
    engine::Vector3 GetFlyPos() const;

    int GetTotalNum(ZRListView& list) const { return static_cast<int>(items.size()); }
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    std::string_view TypeName() const override { return "DragonTravalConfirm"; }
    const engine::MethodTable& Methods() const override;
    // The countdown runs on a repeating timer started in SetData, so no update per frame is
    // needed.
    bool WantsUpdate() const override { return false; }
};

class DragonTravalConfirmMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DragonTravalConfirmMediator";
    explicit DragonTravalConfirmMediator(const std::shared_ptr<DragonTravalConfirm>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnClick(const std::shared_ptr<DragonVO>& dragon);

private:
    // Weak, so each use has to lock it and cope with a view that is gone.
    std::weak_ptr<DragonTravalConfirm> m_view;
};
