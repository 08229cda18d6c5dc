#pragma once
#include <cstdint>
#include <functional>

// Replies that were only a server notice: the transport toasts them and runs none of the
// request's callbacks. A caller that must still learn of such a reply (the store's
// receipt check, whose full-screen indicator would stay up) listens for its command here.
// One listener a command; main thread.
class NoticeReplies final {
public:
    static void Listen(int32_t cmd, std::function<void()> listener);
    static void Notify(int32_t cmd);
};
