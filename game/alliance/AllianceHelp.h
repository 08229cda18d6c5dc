#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/AllianceHelpListItem.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
}
namespace ZRServer {
struct ReceiveAllianceHelpListVO;
}
class DoubleAllianceHelpListItem;
class IListItem;
class UIHelpContent;
class ZRListView;

// The alliance's help list: the player's daily help funds, the jobs the members asked help
// for, two a row, and the help-all button while some job is not the player's own.
class AllianceHelp final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_help_content";

    engine::Weak<engine::UILabel> lblDesc, lblPoints, lblHelpAll;
    engine::Weak<engine::UIProgressBar> pointsBar;
    engine::Weak<ZRListView> listView;
    engine::Weak<DoubleAllianceHelpListItem> rowTemplate;
    engine::Weak<engine::SceneObject> emptyMarker;
    engine::Weak<engine::UIButton> btnHelpAll, btnHelp;
    // The template's panel until Awake, then the dialog's copy.
    engine::Weak<UIHelpContent> helpContent;

    // Each a std::shared_ptr<AllianceHelpVO>, for the rows.
    std::vector<std::any> entries;
    AllianceHelpListItem::HelpHandler helpHandler;
    std::function<void()> helpAllHandler;

    void SetData(int32_t currPoint, int32_t totalPoint, const AllianceHelpProxy::Helps& helpList);
    void OnClickHelp();
    void OnClickHelpAll();

    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceHelp"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void ShowPoints(int32_t currPoint, int32_t totalPoint);
};

class AllianceHelpMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceHelpMediator";
    explicit AllianceHelpMediator(const std::shared_ptr<AllianceHelp>& view) : ZRContentMediator(NAME, view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    void OnHelp(int64_t workerId, const engine::Weak<engine::UIButton>& button);
    void OnHelpAll();

private:
    std::shared_ptr<AllianceHelp> View() const { return std::dynamic_pointer_cast<AllianceHelp>(Page()); }
    // The list asked again; its reply fills the dialog while it exists, then runs after.
    void Refresh(std::shared_ptr<NetIndicatorVO> busy = {}, std::function<void()> after = {});
    static void RefreshList(const std::weak_ptr<AllianceHelp>& view, std::shared_ptr<NetIndicatorVO> busy, std::function<void()> after);
    // The button disabled, the help sent; its reply refreshes the dialog.
    void Help(const engine::Weak<engine::UIButton>& button, const std::function<void(std::function<void()>, std::function<void()>)>& send);
};
