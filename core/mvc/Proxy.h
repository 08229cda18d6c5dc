#pragma once
#include "core/mvc/IProxy.h"
#include "core/mvc/Notifier.h"
#include <memory>
#include <string>
#include <string_view>

namespace ZR::MVC {

// Holds model data. Every proxy class passes its fixed registration name here and
// offers a static Instance() that is FindRegistered<Its class>(its name).
class Proxy : public Notifier, public IProxy {
public:
    static constexpr std::string_view NAME = "Proxy";

    explicit Proxy(std::string_view proxyName = NAME, std::any data = {}) : m_proxyName(proxyName), m_data(std::move(data)) { }

    const std::string& ProxyName() const override { return m_proxyName; }
    virtual void SetProxyName(std::string proxyName) { m_proxyName = std::move(proxyName); }
    const std::any& Data() const override { return m_data; }
    void SetData(std::any data) override { m_data = std::move(data); }
    void OnRegister() override { }
    void OnRemove() override { }

    // The proxy registered under name when it is a T; null otherwise.
    template <typename T>
    static std::shared_ptr<T> FindRegistered(std::string_view name)
    {
        return std::dynamic_pointer_cast<T>(Retrieve(name));
    }

private:
    static ProxyPtr Retrieve(std::string_view name);

    std::string m_proxyName;
    std::any m_data;
};

}
