#pragma once
#include "core/mvc/Proxy.h"
#include "game/alliance/AllianceHelpVO.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace ZRClient {
class Worker;
}
struct NetIndicatorVO;

// The alliance's help list as last sent, the requests that help, and the help of one job
// of the player.
class AllianceHelpProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceHelpProxy";
    AllianceHelpProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceHelpProxy> Instance() { return FindRegistered<AllianceHelpProxy>(NAME); }

    using Helps = std::vector<std::shared_ptr<AllianceHelpVO>>;

    // Asks for the help list of the player's alliance (16064); the reply replaces both
    // lists, then goes to callBack. busy: the indicator shown while it waits.
    void GetAllianceHelpList(std::function<void(const ZRServer::ReceiveAllianceHelpListVO&)> callBack = {}, std::shared_ptr<NetIndicatorVO> busy = {});
    // Helps one job (16062), or every job the player may help (16065); the toast follows
    // callBack.
    void HelpMembers(int64_t workerId, std::function<void()> callBack = {}, std::function<void()> error = {});
    void HelpAll(std::function<void()> callBack = {}, std::function<void()> error = {});
    // A fresh entry per record, in order.
    static Helps GetHelps(const std::vector<ZRServer::ApiAllianceHelpListVO>& list);

    const Helps& helpList() const { return m_helpList; }
    // The entries of helpList that are not the player's own.
    const Helps& otherHelpList() const { return m_otherHelpList; }

    bool ShowIco() const { return m_showIco; }
    // Sends "ShowUINoticeNotication" with the flag.
    void ShowIco(bool show);
    // Help was already asked for the job, or the player has no alliance to ask.
    bool HaveSendHelp(const ZRClient::Worker& worker) const;
    // Asks the player's alliance for help with the job (16063); the reply seeds the job.
    void SendAllianceHelp(int64_t workerId, std::function<void()> callback = {}, std::function<void()> error = {});

private:
    Helps m_helpList;
    Helps m_otherHelpList;
    bool m_showIco { false };
};
