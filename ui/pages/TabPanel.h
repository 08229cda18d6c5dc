#pragma once
#include "engine/SceneObject.h"
#include "ui/pages/SwapPage.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/ZRPageViewContainer.h"

// A tabbed page area: a tab bar and a swap page kept in step with its own page list. A
// tap on a tab opens that page; every open is reported through TabPageOpenHandler. Lists
// that got out of step (a failed add on the bar after this list took the page) stay so.
class TabPanel final : public ZRPageViewContainer {
public:
    engine::Weak<TabNavigation> tab;
    engine::Weak<SwapPage> page;
    // A page was opened, also when it was open already.
    PageEvent<int> TabPageOpenHandler;

    using ZRPageViewContainer::AddPageAt;
    void AddPageAt(int index, const PageId& id, const Title& title, const std::shared_ptr<engine::SceneObject>& content, const std::any& data) override;
    void OpenPageAt(int index, const std::any& data) override;
    void RemovePageAt(int index) override;
    void DrawLayout();
    void setTitle(const PageId& id, const std::string& title);

    // The bar's tap opens the tapped page with no data. Public, so that a dialog can
    // replace it: tab.Get()->ToggleSelected.Remove(ToggleSelectedToken()).
    void Tab_ToggleSelected(int index, const PageId& id);
    PageEvent<int, const PageId&>::Token ToggleSelectedToken() const { return m_toggleToken; }

    // Subscribes Tab_ToggleSelected to the bar.
    void Awake() override;
    void OnDestroy() override;
    std::string_view TypeName() const override { return "TabPanel"; }

private:
    PageEvent<int, const PageId&>::Token m_toggleToken { 0 };
};
