#pragma once
#include "core/mvc/Mediator.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include <any>
#include <memory>
#include <string>

class ZRContent;
class ZRHead;

// The controller of a dialog page: receives the page's data when it is shown forward
// (OnCreate) and when the player comes back to it (OnBack).
class ZRContentMediator : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "ZRContentMediator";
    ZRContentMediator(std::string_view mediatorName, const std::shared_ptr<ZRContent>& page);

    virtual void OnCreate(const std::any& data) { }
    virtual void OnBack(const std::any& data) { OnCreate(data); }
    ZR::MVC::NotificationInterests ListNotificationInterests() override { return {}; }
    void OnRegister() override;
    void OnRemove() override;

    void SetTitle(const std::string& title);
    std::shared_ptr<engine::UILabel> getTitleLabel() const;
    void HideHeader();
    std::shared_ptr<ZRContent> Page() const { return m_page.Get(); }

private:
    std::shared_ptr<ZRHead> Head() const;
    engine::Weak<ZRContent> m_page;
    int m_createId { 0 };
    int m_backId { 0 };
};
