#pragma once
#include "engine/SceneObject.h"
#include "game/events/activity/Activity_PaymentDataVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

class ActivityLordView;
class ActivityTabEventView;
class ActivityTabLogView;
class TabPanel;

// The point event dialog ("activity_payment_content"): the details, the ranking log and,
// for group events, the strongest-lord log, as tabs. It opens the reward list and the
// alliance point list its pages ask for.
class ActivityPaymentView final : public engine::Cloneable<ActivityPaymentView, ZRContent> {
public:
    static constexpr std::string_view TAB_EVENT = "tab_event";
    static constexpr std::string_view TAB_LOG = "tab_log";
    static constexpr std::string_view TAB_LORD = "tab_lord";

    engine::Weak<TabPanel> tabPage;
    engine::Weak<ActivityTabEventView> Activity_tab_event;
    engine::Weak<ActivityTabLogView> Activity_tab_log;
    engine::Weak<ActivityLordView> Activity_tab_lord;
    int32_t currentIndex { 0 };
    ZRView::PaymentDataPtr vo;
    bool isResetScroll { false };

    void SetData(const ZRView::PaymentDataPtr& data);
    void InitTab();
    void OnTabPageHandler(int index);
    void OpenPage();
    void OpenEvent();
    void OpenLog();
    void OpenLord();
    // With the page data or a list of reward views.
    void CheckMore(const std::any& data);
    void CheckAlliance(const std::any& list);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityPaymentView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // A log page shown after the others are hidden; the first after SetData scrolls back.
    void OpenLogPage(ActivityTabLogView* page);
    int m_tabToken { 0 };
};

class ActivityPaymentViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ActivityPaymentViewMediator";
    explicit ActivityPaymentViewMediator(const std::shared_ptr<ActivityPaymentView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    // Data of another type is logged and leaves the dialog empty.
    void OnCreate(const std::any& data) override;
    void OnBack(const std::any& data) override;

private:
    std::weak_ptr<ActivityPaymentView> m_view;
};
