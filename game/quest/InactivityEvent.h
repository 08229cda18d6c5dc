#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The tutorial monitors' event without arguments. Subscribing and unsubscribing are safe
// from any thread (the handler list is replaced by compare-and-exchange); a raise calls
// the list it took when it started.
class InactivityEvent final {
public:
    using Handler = std::function<void()>;
    using Id = uint64_t;

    Id Subscribe(Handler handler);
    void Unsubscribe(Id id);
    void Raise() const;

private:
    using Chain = std::vector<std::pair<Id, Handler>>;
    template <typename Change>
    void Replace(Change change);

    std::atomic<std::shared_ptr<const Chain>> m_chain { std::make_shared<const Chain>() };
    std::atomic<Id> m_lastId { 0 };
};
