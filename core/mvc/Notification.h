#pragma once
#include "core/mvc/INotification.h"
#include <string_view>

namespace ZR::MVC {

// A named message with an optional body. Notifications that carry data derive from it
// and add typed fields and a constant with their name.
class Notification : public INotification {
public:
    explicit Notification(std::string_view name, std::any body = {}) : m_name(name), m_body(std::move(body)) { }

    const std::string& Name() const override { return m_name; }
    const std::any& Obj() const override { return m_body; }
    std::string ToString() const override;

private:
    std::string m_name;
    std::any m_body;
};

}
