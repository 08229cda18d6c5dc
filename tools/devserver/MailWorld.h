#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// The world's mails, answered by id as the game server does: 13131 the mails from
// "message_id" on in id order (the newest one the client holds comes again, and its store
// drops it: a client that is up to date gets that one, never an empty list), at most a
// batch, with the largest id of all; 13135 one mail
// by its "message_id" (a number or its text). A mail's "content_plain" (a report's JSON,
// or a text) is sent Base64-encoded as its "content", so the fixtures stay readable; it is
// encoded when sent, after the reply's resolver filled in its times ("{now+N}").
class MailWorld final {
public:
    static constexpr size_t BATCH = 20;
    static constexpr int32_t REQUEST_MESSAGE = 13131;
    static constexpr int32_t GET_MESSAGE_BY_ID = 13135;

    // The "mails" list of a fixture, as JSON text; false (and nothing kept) when it is not
    // a list of objects with an "id" each, no two alike.
    bool Load(std::string_view mailsJson);
    // One more mail, as the server stores one that was sent; false (nothing kept) when it is
    // not an object with an "id" or a mail of that id is there.
    bool Add(std::string_view mailJson);
    bool Empty() const { return m_mails.empty(); }
    size_t Size() const { return m_mails.size(); }

    // What a reply's text becomes before it is sent (the server clock's times filled in).
    using Resolve = std::function<std::string(const std::string&)>;
    // The reply body for a request's arguments (JSON text); nothing for another code.
    std::optional<std::string> Reply(int32_t cmd, std::string_view argsJson, const Resolve& resolve = {}) const;
    // {"list": [the mails from id on, at most BATCH], "max_id": the largest id}
    std::string MailsFrom(int64_t id, const Resolve& resolve = {}) const;
    // {"message": the mail} or {} when there is none.
    std::string MailById(int64_t id, const Resolve& resolve = {}) const;

private:
    struct Mail {
        int64_t id;
        std::string json; // as sent but for its content
        std::optional<std::string> plain; // "content_plain" as written
        std::string Sent(const Resolve& resolve) const;
    };
    std::vector<Mail> m_mails; // by id
};

}
