/*
 * Declares the history content and its mediator, which meet in one callback: the content reports
 * the chosen tab through SelectTabHandler, and the mediator loads that tab's records into
 * historyPage. The content itself requests no data, and the mediator reaches it through a checked
 * cast of its page.
 */
#pragma once
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/PageEvent.h"
#include "ui/pages/ZRPageViewContainer.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class AllianceStoreHistoryPage;
class TabPanel;

// The store history: the members' totals and the purchases, two tabs over one page.
class AllianceStoreHistory final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_store_history_content";

    // Set by the mediator while it is registered and empty otherwise, so it is tested before each
    // call.
    std::function<void(int)> SelectTabHandler;
    engine::Weak<TabPanel> tabPage;
    engine::Weak<AllianceStoreHistoryPage> historyPage;
    // The tab shown last, or -1 before the first selection.
    int currentIndex { -1 };

    void TabPageOpenHandler(int index);
    void Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id = {});

    std::string_view TypeName() const override { return "AllianceStoreHistory"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Kept from Start and Awake so that OnDestroy can remove exactly these two subscriptions.
    PageEvent<int, const ZRPageViewContainer::PageId&>::Token m_toggleToken { 0 };
    int m_openToken { 0 };
};

class AllianceStoreHistoryMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceStoreHistoryMediator";
    explicit AllianceStoreHistoryMediator(const std::shared_ptr<AllianceStoreHistory>& view) : ZRContentMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    // 1 the purchases, any other the totals.
    void OpenPageHandler(int index);

private:
    // Null when the page is gone or of another type, so callers test the result.
    std::shared_ptr<AllianceStoreHistory> View() const { return std::dynamic_pointer_cast<AllianceStoreHistory>(Page()); }
};
