#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/IToasterProxy.h"
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The one entry point of toasts: whether one may show, its sound, and server notices
// turned into texts and icons.
class ToasterProxy final : public ZR::MVC::Proxy, public IToasterProxy {
public:
    static constexpr std::string_view NAME = "ToasterProxy";
    static constexpr std::string_view SOUND = "toaster";
    // A notice's named arguments in the order they came.
    using Args = std::vector<std::pair<std::string, std::string>>;

    ToasterProxy() : Proxy(NAME) { }
    static std::shared_ptr<ToasterProxy> Instance() { return FindRegistered<ToasterProxy>(NAME); }

    void ShowToaster(const std::string& msg, const std::string& icon, float delayTime) override;
    void ParseToaster(const std::string& key, const Args& args);
    // A server notice as it comes with a reply: its arguments object's members in order
    // (null or any other kind: none).
    void ParseToaster(const std::string& id, const boost::json::value& args) override;
    void ParseAlert(const std::string& key, const Args& args);
    static std::string ParseValue(const std::string& name, const std::string& value);
    static std::string ParseIcon(std::string_view key);
};
