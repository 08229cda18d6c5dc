#pragma once
// Fakes the model tests share: a translator that shows its arguments, one that gives a few
// keys texts of their own, a toast queue, the banners asked for and the map jumps.
#include "game/social/chat/BroadCastVO.h"
#include "ui/screen/ScreenNotifications.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/scene/SearchMapNotification.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "ui/toast/ToasterNotification.h"
#include "ui/toast/ToasterProxy.h"
#include <memory>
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

// Keys back as they are, but those of the table as its texts; the translator while it lives,
// the one before it afterwards.
struct KeyedI18n final : II18n {
    using Texts = std::map<std::string, std::string, std::less<>>;
    explicit KeyedI18n(Texts texts) : texts(std::move(texts)) { }
    std::string T(std::string_view key, const std::map<std::string, std::string>&) override
    {
        const auto found = texts.find(key);
        return found != texts.end() ? found->second : std::string(key);
    }
    bool Contain(std::string_view) override { return true; }
    Texts texts;
};
struct KeyedI18nInstalled {
    explicit KeyedI18nInstalled(KeyedI18n::Texts texts) { Service<II18n>::Install(std::make_shared<KeyedI18n>(std::move(texts))); }
    ~KeyedI18nInstalled() { Service<II18n>::Install(before); }
    KeyedI18nInstalled(const KeyedI18nInstalled&) = delete;
    KeyedI18nInstalled& operator=(const KeyedI18nInstalled&) = delete;
    std::shared_ptr<II18n> before = Service<II18n>::Get();
};

// The real toast queue and every toast it shows, in order.
struct Toasts final : ZR::MVC::Mediator {
    Toasts() : Mediator("GameTestToasts") { }
    struct Toast {
        std::string message, icon;
        float delay;
    };
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { ToasterNotification::SHOW_TOASTER, [this](const ZR::MVC::NotificationPtr& n) {
                      if (auto toast = std::dynamic_pointer_cast<ToasterNotification>(n))
                          shown.push_back({ toast->strMsg, toast->strIcon, toast->delayTime });
                  } } };
    }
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

// The queue and the watcher, into the facade.
inline void RegisterToasts(const std::shared_ptr<Toasts>& toasts)
{
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterProxy(std::make_shared<ToasterProxy>());
    facade.RegisterMediator(toasts);
}

// The names of the notifications it listens to, as they come.
struct Names final : ZR::MVC::Mediator {
    explicit Names(std::vector<std::string> names) : Mediator("GameTestNames"), m_names(std::move(names)) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        for (const auto& name : m_names)
            interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) { seen.emplace_back(n->Name()); } });
        return interests;
    }
    std::vector<std::string> seen;

private:
    std::vector<std::string> m_names;
};

// Every banner asked of the screen layer.
struct Banners final : ZR::MVC::Mediator {
    Banners() : Mediator("GameTestBanners") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { ShowBroadcastNotication::BROAD_CAST, [this](const ZR::MVC::NotificationPtr& n) {
                      auto note = std::dynamic_pointer_cast<ShowBroadcastNotication>(n);
                      if (const auto* vo = note ? std::any_cast<BroadCastVO>(&note->broadCast) : nullptr)
                          shown.push_back(*vo);
                  } } };
    }
    std::vector<BroadCastVO> shown;
};

// Every map jump, as "kid:x,y" with " menu" when the tile menu opens.
struct Jumps final : ZR::MVC::Mediator {
    Jumps() : Mediator("GameTestJumps") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        const auto keep = [this](const ZR::MVC::NotificationPtr& n) {
            if (auto jump = std::dynamic_pointer_cast<SearchMapNotification>(n))
                seen.push_back(std::to_string(jump->kid) + ":" + std::to_string(jump->localX) + "," + std::to_string(jump->localY)
                    + (jump->isShowMenu ? " menu" : ""));
        };
        return { { SearchMapNotification::MAP_COMMAND, keep }, { SearchMapNotification::SEARCH_MAP, keep } };
    }
    std::vector<std::string> seen;
};

}
