/*
 * Keeps proxies in a name map and tells them when they enter or leave it. The constructor claims
 * the singleton slot and the destructor frees it; GetInstance fills it through the factory on
 * first use.
 */
#include "core/mvc/Model.h"
#include "core/mvc/SingletonSlot.h"

namespace ZR::MVC {

Model::Model()
{
    SingletonSlot<Model>::Claim(this, Singleton_MSG);
}

Model::~Model()
{
    SingletonSlot<Model>::Release(this);
}

std::shared_ptr<Model> Model::GetInstance(const std::function<std::shared_ptr<Model>()>& factory)
{
    return SingletonSlot<Model>::Get(factory, [](Model& m) { m.InitializeModel(); });
}

void Model::RegisterProxy(ProxyPtr proxy)
{
    if (!proxy)
        return;
    m_proxyMap.Set(proxy->ProxyName(), proxy);
    // Runs after storing, so the proxy can already be found by name here.
    proxy->OnRegister();
}

ProxyPtr Model::RetrieveProxy(std::string_view proxyName) const
{
    auto* found = m_proxyMap.Find(proxyName);
    return found ? *found : nullptr;
}

ProxyPtr Model::RemoveProxy(std::string_view proxyName)
{
    auto* found = m_proxyMap.Find(proxyName);
    if (!found)
        return nullptr;
    // The copy keeps the proxy alive past Erase, along with a proxyName that points into its own
    // name.
    ProxyPtr proxy = *found;
    m_proxyMap.Erase(proxyName);
    if (proxy)
        proxy->OnRemove();
    return proxy;
}

bool Model::HasProxy(std::string_view proxyName) const
{
    return m_proxyMap.Contains(proxyName);
}

void Model::Clear()
{
    for (const auto& name : m_proxyMap.Names())
        RemoveProxy(name);
}

}
