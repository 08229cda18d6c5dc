/*
 * Runs one group's callbacks over a snapshot of its handles, so a callback may register or
 * unregister while the group is being called. Exceptions stop here and go out as a system
 * notification, which keeps one failing callback from silencing the rest.
 */
#include "net/transport/ZREventDescriptor.h"
#include "core/mvc/Facade.h"
#include "core/mvc/ZRSystemNotification.h"
#include "net/transport/ZRPacket.h"
#include <algorithm>

namespace ZR::Net {

namespace {
void ReportFailure(const ZRPacket& packet, const std::string& what)
{
    std::string text = "reply callback of cmd " + std::to_string(packet.cmd) + " (no " + std::to_string(packet.id) + ") failed: " + what;
    MVC::Facade::Instance().SendNotification(std::make_shared<ZRSystemNotification>(std::move(text)));
}
}

ZREventDescriptor::ZREventDescriptor(bool onlyOnce, ZRCallbackHandle callback)
    : onlyOnce(onlyOnce)
{
    Callbacks.reserve(1);
    if (callback)
        Callbacks.push_back(std::move(callback));
}

void ZREventDescriptor::Call(const std::shared_ptr<ZRWebSocket>& socket, const ZRPacket& packet)
{
    // A callback that makes this group run again gets a buffer of its own.
    std::vector<ZRCallbackHandle> nested;
    std::vector<ZRCallbackHandle>& buffer = m_calling ? nested : m_callBuffer;
    const bool outermost = !m_calling;
    m_calling = true;
    const size_t count = Callbacks.size();
    if (buffer.size() < count)
        buffer.resize(count);
    std::copy(Callbacks.begin(), Callbacks.end(), buffer.begin());

    for (size_t i = 0; i < count; ++i) {
        // The moved-out handle keeps the callback alive while it runs, even if it unregisters
        // itself, and the reused buffer holds on to nothing afterwards.
        ZRCallbackHandle callback = std::move(buffer[i]);
        buffer[i].reset();
        try {
            if (callback && *callback)
                (*callback)(socket, packet);
        } catch (const std::exception& e) {
            ReportFailure(packet, e.what());
        } catch (...) {
            ReportFailure(packet, "unknown exception");
        }
        // Erasing by handle rather than by position stays right when the callback has changed the
        // list.
        if (onlyOnce)
            std::erase(Callbacks, callback);
    }
    if (outermost)
        m_calling = false;
}

}
