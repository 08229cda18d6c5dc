/*
 * Routes packets to callbacks through a map from a text key to callback groups. Register makes key
 * and group on demand, Call runs the groups and then drops a key with nothing left in it, and
 * Unregister removes a whole key or one handle.
 */
#include "net/transport/ZREventTable.h"
#include "net/transport/ZRPacket.h"
#include <algorithm>

namespace ZR::Net {

std::string ZREventTable::cmdKey(int32_t ackid, int32_t cmd) { return std::to_string(cmd) + "_" + std::to_string(ackid); }

ZRCallbackHandle ZREventTable::Register(int32_t ackid, int32_t cmd, ZRWebSocketCallback callback, bool onlyOnce)
{
    auto handle = std::make_shared<const ZRWebSocketCallback>(std::move(callback));
    auto& list = Table[cmdKey(ackid, cmd)];
    if (list.capacity() == 0)
        list.reserve(1);
    // A callback joins the existing group of its kind, so Register never gives a key two groups
    // with the same onlyOnce.
    for (auto& descriptor : list) {
        if (descriptor->onlyOnce == onlyOnce) {
            descriptor->Callbacks.push_back(handle);
            return handle;
        }
    }
    list.push_back(std::make_shared<ZREventDescriptor>(onlyOnce, handle));
    return handle;
}

void ZREventTable::Call(const ZRPacket& packet) { Call(packet.id, packet.cmd, packet); }

void ZREventTable::Call(int32_t ackid, int32_t cmd, const ZRPacket& packet)
{
    const std::string key = cmdKey(ackid, cmd);
    auto found = Table.find(key);
    if (found == Table.end())
        return;
    // Callbacks may register, unregister or clear while this runs: work on a copy.
    const auto descriptors = found->second;
    // Null when the socket is already gone; the callbacks still run.
    const auto socket = WebSocket.lock();
    for (const auto& descriptor : descriptors)
        descriptor->Call(socket, packet);

    // A key with no callback left goes, so answered requests do not pile up.
    found = Table.find(key);
    // Looked up again because a callback may have erased the key or made the map rehash, which
    // invalidates the earlier iterator.
    if (found != Table.end()
        && std::all_of(found->second.begin(), found->second.end(), [](const auto& d) { return d->Callbacks.empty(); }))
        Table.erase(found);
}

void ZREventTable::Unregister(int32_t ackid, int32_t cmd) { Table.erase(cmdKey(ackid, cmd)); }

void ZREventTable::Unregister(int32_t ackid, int32_t cmd, const ZRCallbackHandle& callback)
{
    auto found = Table.find(cmdKey(ackid, cmd));
    if (found == Table.end())
        return;
    // The key stays even when its groups become empty, so Has still finds it until a Call or a
    // whole-key removal.
    for (auto& descriptor : found->second)
        std::erase(descriptor->Callbacks, callback);
}

void ZREventTable::Clear() { Table.clear(); }

}
