#pragma once
#include "core/mvc/IModel.h"
#include "core/mvc/NameMap.h"
#include <functional>
#include <memory>
#include <string_view>

namespace ZR::MVC {

// Holds the proxies by name.
class Model : public IModel {
public:
    static constexpr std::string_view Singleton_MSG = "Model Singleton already constructed!";
    static std::shared_ptr<Model> GetInstance(const std::function<std::shared_ptr<Model>()>& factory);

    ~Model() override;

    // Replaces a proxy of the same name (which gets no OnRemove), then OnRegister.
    void RegisterProxy(ProxyPtr proxy) override;
    ProxyPtr RetrieveProxy(std::string_view proxyName) const override;
    ProxyPtr RemoveProxy(std::string_view proxyName) override;
    bool HasProxy(std::string_view proxyName) const override;
    void Clear() override;

protected:
    // Throws Singleton_MSG when a model exists already.
    Model();
    virtual void InitializeModel() { }

private:
    NameMap<ProxyPtr> m_proxyMap;
};

}
