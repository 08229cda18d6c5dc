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
    // The bar's taps go to owner's Tab_ToggleSelected in place of this panel's, while owner
    // lives. The token to drop the route with; 0 without a bar.
    template <typename Owner>
    PageEvent<int, const PageId&>::Token RouteToggleTo(const std::shared_ptr<Owner>& owner)
    {
        auto bar = tab.Get();
        if (!bar)
            return 0;
        bar->ToggleSelected.Remove(m_toggleToken);
        const engine::Weak<Owner> self(owner);
        return bar->ToggleSelected.Add([self](int index, const PageId& id) {
            if (auto me = self.Get())
                me->Tab_ToggleSelected(index, id);
        });
    }
    void DropRoute(PageEvent<int, const PageId&>::Token token)
    {
        if (auto bar = tab.Get(); bar && token)
            bar->ToggleSelected.Remove(token);
    }

    // Subscribes Tab_ToggleSelected to the bar.
    void Awake() override;
    void OnDestroy() override;
    std::string_view TypeName() const override { return "TabPanel"; }

private:
    PageEvent<int, const PageId&>::Token m_toggleToken { 0 };
};
