/*
 * Keeps the table of registered sockets and closes or forgets them on request. Looking up a
 * missing socket does not add it; InsertSocket does, and it also hooks the socket's destroy
 * handler so that a disposed socket removes itself. Wherever an entry is replaced or closed, it
 * leaves the table before the socket's Close runs, so that handlers triggered by the closing no
 * longer find it.
 */
#include "net/transport/ZRWebSocketManager.h"
#include "core/logging/ZRLog.h"
#include <vector>

namespace ZR::Net {

std::shared_ptr<ZRWebSocket> ZRWebSocketManager::GetSocket(const std::string& url, const std::function<void()>& callback, bool isGuest)
{
    // A registered socket is returned whatever its state; Running tells whether it is open.
    if (auto found = FindSocket(url, isGuest))
        return found;
    if (!Sockets.empty())
        ZRLog::PrintfWarning("try get a dead socket, Url=" + url);
    else if (callback)
        callback();
    return ZRWebSocket::Create(url, false);
}

std::shared_ptr<ZRWebSocket> ZRWebSocketManager::FindSocket(const std::string& url, bool isGuest) const
{
    auto found = Sockets.find(KeyOf(url, isGuest));
    return found == Sockets.end() ? nullptr : found->second;
}

void ZRWebSocketManager::InsertSocket(const std::shared_ptr<ZRWebSocket>& socket)
{
    if (!socket)
        return;
    const std::string key = socket->Nickname();
    if (auto found = Sockets.find(key); found != Sockets.end()) {
        auto previous = found->second;
        Sockets.erase(found);
        // Inserting the same socket again only renews its entry and handler, without closing it.
        if (previous && previous != socket)
            previous->Close(false);
    }
    socket->OnDestoryHandler = [this](const std::shared_ptr<ZRWebSocket>& s) { OnDestory(s); };
    Sockets[key] = socket;
}

bool ZRWebSocketManager::SocketRunning() const
{
    for (const auto& [key, socket] : Sockets)
        if (socket->Running())
            return true;
    return false;
}

void ZRWebSocketManager::SwitchAppStage(bool flag)
{
    auto sockets = Sockets;
    for (const auto& [key, socket] : sockets)
        socket->SwitchStage(flag);
}

void ZRWebSocketManager::CloseAll() { CloseOthers({}); }

void ZRWebSocketManager::CloseOthers(const std::string& keep)
{
    // Keys are collected first because erasing inside the loop would invalidate its iterator. Each
    // is looked up again later, as closing one socket may remove others.
    std::vector<std::string> keys;
    for (const auto& [key, socket] : Sockets)
        if (key != keep)
            keys.push_back(key);
    for (const auto& key : keys) {
        auto found = Sockets.find(key);
        if (found == Sockets.end())
            continue;
        auto socket = found->second;
        Sockets.erase(found);
        socket->Close(false);
    }
}

void ZRWebSocketManager::Close(const std::string& url, bool isGuest, bool isAbort)
{
    auto found = Sockets.find(KeyOf(url, isGuest));
    if (found == Sockets.end())
        return;
    // This copy keeps the socket alive once its entry is erased.
    auto socket = found->second;
    Sockets.erase(found);
    socket->Close(isAbort);
}

void ZRWebSocketManager::Close(const std::shared_ptr<ZRWebSocket>& socket, bool isAbort)
{
    if (!socket)
        return;
    if (auto found = Sockets.find(socket->Nickname()); found != Sockets.end() && found->second == socket)
        Sockets.erase(found);
    socket->Close(isAbort);
}

void ZRWebSocketManager::OnDestory(const std::shared_ptr<ZRWebSocket>& socket)
{
    if (!socket)
        return;
    // If socket A was replaced by B under the same key, a late disposal of A finds B here and
    // leaves it registered.
    if (auto found = Sockets.find(socket->Nickname()); found != Sockets.end() && found->second == socket)
        Sockets.erase(found);
    socket->OnOpenHandler = nullptr;
    socket->OnNetErrorHandler = nullptr;
    // This may be the handler now running; Dispose calls a copy, so clearing the member is
    // harmless.
    socket->OnDestoryHandler = nullptr;
    socket->OnPingHandler = nullptr;
    // Drops the heartbeat's reference, which would otherwise keep the disposed socket alive.
    socket->UnsubscribeHeartbeat();
}

}
