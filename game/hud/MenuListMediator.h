#pragma once
#include "core/mvc/Mediator.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string_view>

class MenuList;

// The radial menu's own notifications: new title lines, and the explore points shown on
// the explore button. The menu view created last owns it (a newer registration replaces
// the older).
class MenuListMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "MenuListMediator";
    static constexpr std::string_view EXPLORE_ICON = "ico_mapexploer";

    explicit MenuListMediator(const std::shared_ptr<::MenuList>& view);

    // Null once the view is destroyed.
    std::shared_ptr<::MenuList> MenuList() const { return m_view.Get(); }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override { }
    void OnRemove() override { }

    void UpdateMenuListTitle(const ZR::MVC::NotificationPtr& note);
    // Only while the view is shown and holds an explore button.
    void UpdateExplorePoint();

private:
    engine::Weak<::MenuList> m_view;
};
