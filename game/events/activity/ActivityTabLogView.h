#pragma once
#include "core/mvc/Mediator.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/events/activity/Activity_PaymentDataVO.h"
#include "game/events/activity/Activity_PaymentLogListVO.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
}
class IListItem;
class ZRListView;

// One entry of a past period: a heading, a kingdom or a ranked player or alliance with the
// button to its rewards.
class ActivityLogSubItem final : public engine::Cloneable<ActivityLogSubItem> {
public:
    static constexpr int32_t TITLE_PADDING = 224;

    engine::Weak<engine::UILabel> lblName, lblCheckRewardName, lblRank, lblTitle;
    engine::Weak<engine::UISprite> rank, titleBg;
    engine::Weak<engine::SceneObject> body;
    engine::Weak<engine::UIButton> btnCheck;
    ZRClient::Activity_PaymentLogSubVO vo;

    void SetData(const ZRClient::Activity_PaymentLogSubVO& entry);
    // "CheckMore" upwards with the entry's reward views.
    void OnCheckReward();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityLogSubItem"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

// One past period: its time span and stage, and its entries.
class ActivityLogItem final : public engine::Cloneable<ActivityLogItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ActivityLogItem";
    static constexpr float TEXT_X = 16;
    static constexpr float TEXT_Y = -11;
    static constexpr int32_t STAGE_PADDING = 30;

    engine::Weak<engine::UILabel> lblDesc, lblStage;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<engine::UISprite> border, bg, stage;
    engine::Weak<ActivityLogSubItem> item;

    std::string Type() const override { return std::string(TYPE_NAME); }
    // Takes an Activity_PaymentLogVO; anything else is kept as data only.
    void SetData(const std::any& value) override;
    void SetData(const ZRClient::Activity_PaymentLogVO& period);
    float getHeight(const ZRClient::Activity_PaymentLogVO& period) const;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityLogItem"; }
    bool WantsUpdate() const override { return false; }
};

// The ranking log tab: the results of the event's past periods, asked for through the
// page's mediator each time it is shown.
class ActivityTabLogView : public engine::Cloneable<ActivityTabLogView> {
public:
    // Raised with the event's id and kind when the page is shown.
    std::function<void(int64_t id, int32_t type)> RequestData;
    engine::Weak<ZRListView> listView;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<ActivityLogItem> logItem;
    engine::Weak<engine::UISprite> empty;
    std::vector<ZRClient::Activity_PaymentLogVO> logList;

    void Show(const ZRView::PaymentDataPtr& vo);
    void UpdateList(const std::vector<ZRClient::Activity_PaymentLogVO>& list);
    void ResetScrollPos();
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) const;
    float GetHeight(ZRListView& list, int index) const;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityTabLogView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

// The strongest-lord log of a group event: the same page with its own mediator.
class ActivityLordView final : public engine::Cloneable<ActivityLordView, ActivityTabLogView> {
public:
    std::string_view TypeName() const override { return "ActivityLordView"; }
};

// Asks for the log when its page is shown and hands it the log that comes back; each takes
// only its own notification.
class ActivityTabLogViewMediator : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "ActivityTabLogViewMediator";
    explicit ActivityTabLogViewMediator(const std::shared_ptr<ActivityTabLogView>& view) : ActivityTabLogViewMediator(NAME, view) { }

    virtual void RequestLogData(int64_t id, int32_t type);
    void UpdateList(const ZR::MVC::NotificationPtr& notification);
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    ActivityTabLogViewMediator(std::string_view name, const std::shared_ptr<ActivityTabLogView>& view);
    virtual std::string_view Notification() const;
    // The page while it exists.
    std::shared_ptr<ActivityTabLogView> View() const { return m_view.lock(); }

private:
    std::weak_ptr<ActivityTabLogView> m_view;
};

class ActivityLordViewMediator final : public ActivityTabLogViewMediator {
public:
    static constexpr std::string_view NAME = "ActivityLordViewMediator";
    explicit ActivityLordViewMediator(const std::shared_ptr<ActivityLordView>& view) : ActivityTabLogViewMediator(NAME, view) { }

    void RequestLogData(int64_t id, int32_t type) override;

protected:
    std::string_view Notification() const override;
};
