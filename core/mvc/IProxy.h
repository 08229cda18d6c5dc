/*
 * Interface of a named data holder; the model calls OnRegister once it is stored and OnRemove once
 * it is dropped.
 */
#pragma once
#include <any>
#include <memory>
#include <string>

namespace ZR::MVC {

class IProxy {
public:
    virtual ~IProxy() = default;
    virtual const std::string& ProxyName() const = 0;
    virtual const std::any& Data() const = 0;
    virtual void SetData(std::any data) = 0;
    virtual void OnRegister() = 0;
    virtual void OnRemove() = 0;
};

using ProxyPtr = std::shared_ptr<IProxy>;

}
