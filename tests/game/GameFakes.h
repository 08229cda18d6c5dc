#pragma once
// Fakes the model tests share: a translator that shows its arguments and a toast queue.
#include "core/mvc/Proxy.h"
#include "core/services/II18n.h"
#include "core/services/IToasterProxy.h"
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gametest {

// "key name=value ...": shows the named arguments a text was filled with.
struct EchoI18n final : II18n {
    std::string T(std::string_view key, const std::map<std::string, std::string>& pair) override
    {
        std::string text(key);
        for (const auto& [k, v] : pair)
            text += " " + k + "=" + v;
        return text;
    }
    bool Contain(std::string_view) override { return true; }
};

// Keeps every toast asked for, found under the toast queue's name.
struct Toasts final : ZR::MVC::Proxy, IToasterProxy {
    Toasts() : Proxy(IToasterProxy::NAME) { }
    struct Toast {
        std::string message, icon;
        float delay;
    };
    void ShowToaster(const std::string& message, const std::string& icon, float delay) override { shown.push_back({ message, icon, delay }); }
    void ParseToaster(const std::string&, const boost::json::value&) override { }
    // "message | icon | delay" a toast.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& t : shown)
            lines.push_back(t.message + " | " + t.icon + " | " + std::to_string(t.delay));
        return lines;
    }
    std::vector<Toast> shown;
};

}
