#pragma once
#include "core/utils/Singleton.h"
#include "net/transport/ZRWebSocket.h"
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ZR::Net {

// The open sockets by Nickname (the URL, "_Guest" appended for a guest socket). Main thread.
class ZRWebSocketManager final : public Singleton<ZRWebSocketManager> {
public:
    // The socket registered for url; else a new, unopened, unregistered one on which sends
    // do nothing. A miss is logged when other sockets are registered; when none is, the
    // callback (if any) runs.
    std::shared_ptr<ZRWebSocket> GetSocket(const std::string& url, const std::function<void()>& callback, bool isGuest);
    // The registered socket, or null; nothing logged or called.
    std::shared_ptr<ZRWebSocket> FindSocket(const std::string& url, bool isGuest) const;
    // Registers under the Nickname; a different socket held there is closed first.
    void InsertSocket(const std::shared_ptr<ZRWebSocket>& socket);
    bool IsActiveSocket() const { return !Sockets.empty(); }
    bool SocketRunning() const;
    void SwitchAppStage(bool flag);
    void CloseAll();
    void CloseOthers(const std::string& keep);
    void Close(const std::string& url, bool isGuest, bool isAbort);
    // Closes that socket, and drops it from the table only if it is still the one there.
    void Close(const std::shared_ptr<ZRWebSocket>& socket, bool isAbort);
    // A socket disposed itself: its entry goes (only while it is still that socket's) and
    // its handlers are cleared.
    void OnDestory(const std::shared_ptr<ZRWebSocket>& socket);

    std::map<std::string, std::shared_ptr<ZRWebSocket>> Sockets;

private:
    static std::string KeyOf(const std::string& url, bool isGuest) { return isGuest ? url + "_Guest" : url; }
};

}
