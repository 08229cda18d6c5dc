#include "tools/devserver/DevServer.h"
#include "tools/devserver/Echoes.h"
#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <boost/json.hpp>
#include <openssl/evp.h>
#include "game/catalogue/SigningKey.h"
#include "tools/devserver/Faults.h"
#include "tools/devserver/FteRecord.h"
#include "tools/devserver/MailWorld.h"
#include "tools/devserver/StoreWorld.h"
#include "core/logging/ZRLog.h"
#include "tools/devserver/World.h"
#include <zlib.h>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <algorithm>
#include <set>
#include <thread>

namespace devserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace json = boost::json;
using tcp = asio::ip::tcp;

namespace {
constexpr int32_t kHeartbeat = 11003;
constexpr int32_t kVersionRequest = 13000;

std::string Deflate(const std::string& text)
{
    // compressBound gives the largest size the result can have. compress2 then writes the real
    // size back into the same variable, and the string is cut to it.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

std::optional<std::string> Inflate(const std::string& bytes)
{
    z_stream s {};
    if (inflateInit(&s) != Z_OK)
        return std::nullopt;
    // zlib takes a non-const pointer here but does not write to the input.
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    s.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char chunk[16384];
    int rc;
    do {
        s.next_out = reinterpret_cast<Bytef*>(chunk);
        s.avail_out = sizeof chunk;
        rc = inflate(&s, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&s);
            return std::nullopt;
        }
        out.append(chunk, sizeof chunk - s.avail_out);
    } while (rc != Z_STREAM_END && (s.avail_in > 0 || s.avail_out == 0));
    // Reached when the stream ended or the input ran out with room left in the chunk. Only a
    // stream that ended counts, so a truncated frame gives nothing; bytes after the end are
    // ignored. Empty input already failed inside the loop, as inflate can make no progress on it.
    inflateEnd(&s);
    if (rc != Z_STREAM_END)
        return std::nullopt;
    return out;
}

// Puts body and notice into the text as they are, without escaping, so both must already be valid
// JSON. An empty notice leaves the field out altogether.
std::string ReplyText(int32_t no, int32_t cmd, int succ, const std::string& body, const std::string& notice = {})
{
    std::string text = "{\"header\":{\"no\":" + std::to_string(no) + ",\"cmd\":" + std::to_string(cmd) + ",\"succ\":" + std::to_string(succ) + "}";
    if (!notice.empty())
        text += ",\"notice\":" + notice;
    return text + ",\"body\":" + body + "}";
}

// The key the client signs with: the same setting, from the environment, else the
// world's "signing_key".
std::string SigningKeyInForce(const std::string& worldKey)
{
    const char* env = std::getenv(std::string(SigningKey::ENVIRONMENT).c_str());
    // The environment counts only with a value of exactly 8 characters; one of any other length is
    // passed over for the world's key.
    return env && std::string_view(env).size() == 8 ? std::string(env) : worldKey;
}

std::string Md5Hex(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        // High half of the byte first, in lower case: 0xAF becomes "af". The signature check
        // compares text, so the case matters.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// An argument as the signer wrote it: numbers in decimal, texts as they are.
std::string FieldText(const json::object& args, const char* key)
{
    const json::value* v = args.if_contains(key);
    if (!v)
        return {};
    if (v->is_string())
        return std::string(v->as_string());
    if (v->is_int64())
        return std::to_string(v->as_int64());
    if (v->is_uint64())
        return std::to_string(v->as_uint64());
    // A missing argument, a fraction, a boolean or a null all count as empty text, which then
    // simply adds nothing to the text being signed.
    return {};
}

// Parses and writes the text again, so that what gets stored is well-formed JSON that ReplyText
// can embed. Gives nothing for text that does not parse; the setters store "{}" then.
std::optional<std::string> Canonical(const std::string& jsonText)
{
    boost::system::error_code ec;
    json::value v = json::parse(jsonText, ec);
    if (ec)
        return std::nullopt;
    return json::serialize(v);
}

// Reads whole numbers only: a missing value, a text or a fraction gives 0. A number beyond 32 bits
// keeps its low 32 bits.
int32_t ToInt32(const json::value* v)
{
    if (!v)
        return 0;
    if (v->is_int64())
        return static_cast<int32_t>(v->as_int64());
    if (v->is_uint64())
        return static_cast<int32_t>(v->as_uint64());
    return 0;
}
}

class WsSession;

struct DevServer::Impl {
    Settings settings;
    // Stands before the acceptor, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    asio::io_context io;
    // Keeps io.run() from returning while no operation is pending.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    tcp::acceptor acceptor { io };
    std::thread thread;
    // 0 until Start has bound the socket. Atomic because tests read it while the server's thread
    // puts it into replies.
    std::atomic<uint16_t> port { 0 };
    std::string error;

    mutable std::mutex mutex; // guards what follows
    std::map<int32_t, std::string> replies;
    std::map<int32_t, std::string> errors;
    std::map<int32_t, std::string> notices;
    // Replies to the signed login requests (10000, 11000), given only when "v" is right.
    std::map<int32_t, std::string> signedReplies;
    // Replies for connections that passed the signed verification (the logged-in player).
    std::map<int32_t, std::string> gameReplies;
    // Replies chosen by one argument of the request, from the feature fixtures.
    std::map<int32_t, ChosenReplies> chosen;
    // Pushes that follow a successful reply of their code.
    std::map<int32_t, std::string> echoes;
    // The static tables, served at their versions under "gds/".
    std::map<std::string, WorldTable> tables;
    // The world's mails, answered by id, for the codes no test replaced.
    MailWorld mails;
    // The codes that mails answers now. SetReply takes a code out, and with that its plain reply
    // applies.
    std::set<int32_t> mailCodes;
    // The receipt check of the scripted store, when the world has a store.
    StoreWorld store;
    // The world's other accounts, and what each saved of its first-time tutorial.
    std::vector<WorldPlayer> players;
    FteRecord fte;
    // Codes whose reply a test set: served as set.
    std::set<int32_t> overridden;
    // Codes that got the generic "{}" for want of a reply of their own.
    std::set<int32_t> generic;
    bool SignatureOk(int32_t cmd, const json::object& args, const WorldPlayer* player) const;
    // The account a signed login request names: a world's player by its device (10000) or
    // user id (11000); nothing for the world's own player.
    const WorldPlayer* PlayerOfLogin(int32_t cmd, const json::object& args) const;
    // A held code is answered later by ReleaseHeld; a dropped one gets no reply.
    std::set<int32_t> held, dropped;
    // The connections are weak, so a waiting reply does not keep a finished session alive.
    std::vector<std::pair<std::weak_ptr<WsSession>, std::string>> heldTexts;
    // Every well-formed packet in order of arrival, heartbeats and unanswered ones included.
    std::vector<Received> received;
    std::vector<std::weak_ptr<WsSession>> sessions;
    int64_t serverTime { 0 };
    // Read on the server's thread, in places without the mutex, hence atomic.
    std::atomic<bool> silent { false }, heartbeatSilent { false }, binary { false }, refuse { false };
    std::atomic<size_t> attempts { 0 };
    std::optional<uint64_t> faultSeed;      // guarded by mutex
    uint64_t faultConnections { 0 };        // guarded by mutex
    std::vector<std::string> injectedFaults; // guarded by mutex
    // A plan of its own for each logged-in connection, from the seed; nothing when off.
    std::optional<uint64_t> NextFaultSeed();
    void Injected(FaultKind kind);

    std::string signingKey; // the world's; the environment's wins
    // The server clock: the time set, else the real one. Called with mutex held.
    int64_t Now() const
    {
        // 0 stands for "not set", so setting the time to 0 goes back to the real clock.
        return serverTime ? serverTime : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    // The world's replies and tables; false with the reason in error.
    bool LoadWorld();
    const std::string* TableFile(const std::filesystem::path& rel) const;
    void Accept();
    void OnText(const std::shared_ptr<WsSession>& s, const std::string& text);
    void ServeHttp(const http::request<http::string_body>& req, http::response<http::string_body>& res) const;
    void Log(const std::string& line) const
    {
        if (settings.log)
            std::cout << line << std::endl;
    }
    // A packet with its secrets (receipts, transaction ids, tokens, signatures) masked,
    // as the client's packet log masks them.
    void LogPacket(const char* direction, const std::string& text) const
    {
        if (settings.log)
            std::cout << direction << ZRLog::RedactSecrets(text) << std::endl;
    }
    std::vector<std::shared_ptr<WsSession>> LiveSessions();
};

// One client connection after the upgrade. Nothing owns it for good: each pending operation holds
// a shared pointer to it, and the server's list only a weak one, so it goes away once its last
// handler has run. Its stream and queue are used on the server's thread; Send, Close and the fault
// switches get there by posting.
class WsSession final : public std::enable_shared_from_this<WsSession> {
public:
    WsSession(tcp::socket socket, DevServer::Impl& impl) : m_ws(std::move(socket)), m_impl(impl) { }

    void Run(http::request<http::string_body> req)
    {
        m_ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        // Listed before the handshake ends: the client may see its upgrade answered and
        // ask us to close or send before our accept handler runs.
        {
            std::lock_guard lock(m_impl.mutex);
            m_impl.sessions.push_back(weak_from_this());
        }
        m_ws.async_accept(req, [self = shared_from_this()](beast::error_code ec) {
            // Cleared on failure too, after which Open is false and the session no longer counts
            // as live.
            self->m_handshaking = false;
            if (ec)
                return;
            self->m_accepted = true;
            // Sends made during the handshake were only queued; this starts the chain of writes
            // for them.
            if (!self->m_out.empty())
                self->Write();
            if (self->m_pendingClose) {
                auto [code, reason] = std::move(*self->m_pendingClose);
                self->m_pendingClose.reset();
                self->m_ws.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason), [self](beast::error_code) { });
            }
            self->Read();
        });
    }

    // May be called from any thread. The text must already be in its final form, deflated if
    // binary is true. The stream allows one write at a time, so a write starts here only when the
    // queue was empty; with a second text queued, the end of the first write sends it.
    void Send(std::string text, bool binary)
    {
        asio::post(m_ws.get_executor(), [self = shared_from_this(), text = std::move(text), binary]() mutable {
            self->m_out.emplace_back(std::move(text), binary);
            if (self->m_out.size() == 1 && self->m_accepted)
                self->Write();
        });
    }

    void Close(uint16_t code, std::string reason)
    {
        asio::post(m_ws.get_executor(), [self = shared_from_this(), code, reason = std::move(reason)] {
            // The first close wins; later calls, and calls on a stream that is no longer open, do
            // nothing.
            if (self->m_closing || !(self->m_handshaking || self->m_ws.is_open()))
                return;
            self->m_closing = true;
            // A close frame cannot go out before the upgrade is answered, so code and reason wait
            // for the accept handler.
            if (!self->m_accepted) {
                self->m_pendingClose.emplace(code, std::move(reason));
                return;
            }
            self->m_ws.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason), [self](beast::error_code) { });
        });
    }

    // A connection still shaking hands counts as open, so a push made at that moment is queued
    // rather than lost.
    bool Open() const { return (m_handshaking || m_ws.is_open()) && !m_closing; }
    // Set once a signed game-server verification passed on this connection.
    std::atomic<bool> verified { false };
    // Whose connection it is from then on: its user id and its world player (-1: the
    // world's own). Guarded by the server's mutex.
    int32_t userId { 0 };
    int player { -1 };

    // Faults: the calls below run on the server's thread.
    void BeginFaults(uint64_t seed)
    {
        asio::post(m_ws.get_executor(), [self = shared_from_this(), seed] {
            // A connection that already has a plan keeps it, and the new seed goes unused.
            if (self->m_plan || !self->m_ws.is_open())
                return;
            self->m_plan.emplace(seed);
            self->ScheduleFault();
        });
    }
    void EndFaults()
    {
        asio::post(m_ws.get_executor(), [self = shared_from_this()] {
            // The plan goes first: a timer handler that was already queued when cancel is called
            // still runs, finds no plan and stops. Replies held back are then sent, so ending the
            // faults does not lose them.
            self->m_plan.reset();
            self->m_faultTimer.cancel();
            for (auto& send : self->m_faults.Flush())
                self->SendText(std::move(send.text));
            self->m_faults = {};
        });
    }
    bool HeartbeatSilent() const { return m_plan && m_faults.HeartbeatSilent(std::chrono::steady_clock::now()); }
    // A reply, as the faults let it go out.
    void SendReply(std::string text)
    {
        if (!m_plan) {
            SendText(std::move(text));
            return;
        }
        // One reply may turn into none, one or several sends, each with its own delay.
        for (auto& send : m_faults.Reply(std::move(text)))
            SendLater(send.delay, std::move(send.text));
    }

private:
    void SendText(std::string text)
    {
        // Read once into a local: a test may switch the flag at any moment, and the encoding and
        // the frame type have to agree.
        const bool binary = m_impl.binary;
        Send(binary ? Deflate(text) : std::move(text), binary);
    }

    void SendLater(std::chrono::milliseconds delay, std::string text)
    {
        if (delay.count() <= 0) {
            SendText(std::move(text));
            return;
        }
        // Each delayed text has a timer of its own, so a later reply with a shorter delay can
        // overtake. The handler holds the timer, which would otherwise be destroyed on return and
        // cancel the wait. EndFaults does not reach these timers, so the texts still go out.
        auto timer = std::make_shared<asio::steady_timer>(m_ws.get_executor(), delay);
        timer->async_wait([self = shared_from_this(), timer, text = std::move(text)](beast::error_code ec) mutable {
            if (!ec)
                self->SendText(std::move(text));
        });
    }

    void ScheduleFault()
    {
        const auto fault = m_plan->Next();
        m_faultTimer.expires_after(fault.wait);
        m_faultTimer.async_wait([self = shared_from_this(), fault](beast::error_code ec) {
            // During the wait the faults may have been ended or the connection closed.
            if (ec || !self->m_plan || !self->m_ws.is_open())
                return;
            self->Inject(fault);
            // Checked again because a drop resets the plan; other faults schedule their successor
            // only after they have taken effect, so one timer is enough.
            if (self->m_plan && fault.kind != FaultKind::Drop)
                self->ScheduleFault();
        });
    }

    void Inject(const FaultPlan::Fault& fault)
    {
        m_impl.Injected(fault.kind);
        // What an earlier fault still holds goes out before the new one begins.
        for (auto& send : m_faults.Flush())
            SendText(std::move(send.text));
        switch (fault.kind) {
        case FaultKind::Drop:
            m_plan.reset();
            // The variant picks the way to drop: with 3 the socket is cut, with 4 the close code
            // is 1011, with 5 it is 1000.
            if (fault.variant % 3 == 0) {
                // Cut, with no close frame.
                beast::error_code ignored;
                beast::get_lowest_layer(m_ws).socket().close(ignored);
            } else {
                Close(fault.variant % 3 == 1 ? 1011 : 1000, "fault");
            }
            break;
        // These frames go through Send directly, because SendText would encode them by the binary
        // setting and change what they are meant to be.
        case FaultKind::MalformedText: Send(MalformedText(fault.variant), false); break;
        case FaultKind::ZlibGarbage: Send(ZlibGarbage(fault.variant), true); break;
        case FaultKind::OversizedFrame: {
            auto [frame, binary] = OversizedFrame(fault.variant);
            Send(std::move(frame), binary);
            break;
        }
        case FaultKind::UnknownCommand: SendText(UnknownCommand(fault.variant)); break;
        // The remaining kinds send nothing themselves. They change m_faults, which later replies
        // and heartbeats are checked against.
        default: m_faults.Apply(fault, std::chrono::steady_clock::now()); break;
        }
    }

    void Read()
    {
        m_ws.async_read(m_buffer, [self = shared_from_this()](beast::error_code ec, size_t) {
            // Ends the chain of reads, and with it the reference that keeps an idle session alive.
            if (ec)
                return;
            std::string data = beast::buffers_to_string(self->m_buffer.data());
            // The buffer is emptied before the next read, which would otherwise append its message
            // to this one.
            self->m_buffer.consume(self->m_buffer.size());
            if (!self->m_ws.got_text()) {
                // Binary frames are read whatever SetBinaryFrames says; that setting concerns
                // outgoing frames. One that does not inflate is skipped and the connection stays
                // up.
                auto text = Inflate(data);
                if (!text) {
                    self->m_impl.Log("devserver: a binary frame that is not zlib, ignored");
                    self->Read();
                    return;
                }
                data = std::move(*text);
            }
            self->m_impl.OnText(self, data);
            // The next read starts only after the packet is handled, so packets of one connection
            // are answered in order.
            self->Read();
        });
    }

    void Write()
    {
        // The write uses the text in place, so the front stays in the queue until the handler
        // runs. Adding to the back of a deque leaves references to its elements valid.
        auto& [text, binary] = m_out.front();
        m_ws.binary(binary);
        m_ws.async_write(asio::buffer(text), [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec) {
                self->m_out.clear();
                return;
            }
            self->m_out.pop_front();
            if (!self->m_out.empty())
                self->Write();
        });
    }

    websocket::stream<beast::tcp_stream> m_ws;
    DevServer::Impl& m_impl;
    beast::flat_buffer m_buffer;
    // Frames to send, each with its binary flag; the front one is being written once the handshake
    // is done.
    std::deque<std::pair<std::string, bool>> m_out;
    std::atomic<bool> m_closing { false };
    std::atomic<bool> m_handshaking { true };
    // Not the opposite of m_handshaking: after a failed handshake both are false.
    bool m_accepted { false };
    std::optional<std::pair<uint16_t, std::string>> m_pendingClose;
    std::optional<FaultPlan> m_plan;
    FaultState m_faults;
    // Takes its executor from m_ws, so it has to be declared after it.
    asio::steady_timer m_faultTimer { m_ws.get_executor() };
};

// A connection while it still speaks plain HTTP. It is kept alive by its pending operation, serves
// requests one after another and gives its socket away on an upgrade.
class HttpSession final : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, DevServer::Impl& impl) : m_stream(std::move(socket)), m_impl(impl) { }
    void Run() { Read(); }

private:
    void Read()
    {
        // A kept-alive connection brings several requests; starting from an empty message leaves
        // nothing of the previous one's fields or body. The 30 seconds also end a connection that
        // stays idle.
        m_req = {};
        m_stream.expires_after(std::chrono::seconds(30));
        http::async_read(m_stream, m_buffer, m_req, [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec)
                return;
            if (websocket::is_upgrade(self->m_req)) {
                // An upgrade for another path is answered below like an ordinary request.
                if (self->m_req.target().starts_with("/websocket")) {
                    // Counted before the refusal, so ConnectionAttempts includes refused ones.
                    ++self->m_impl.attempts;
                    if (self->m_impl.refuse) {
                        self->Refuse();
                        return;
                    }
                    // The WebSocket stream has timeouts of its own, so the one for HTTP is
                    // switched off before the socket moves over.
                    self->m_stream.expires_never();
                    std::make_shared<WsSession>(self->m_stream.release_socket(), self->m_impl)->Run(std::move(self->m_req));
                    return;
                }
            }
            // Shared with the write's handler, because the message must live until the write is
            // done.
            auto res = std::make_shared<http::response<http::string_body>>();
            self->m_impl.ServeHttp(self->m_req, *res);
            bool keep = self->m_req.keep_alive();
            res->keep_alive(keep);
            // Sets the content length from the body, so it comes after the body is filled.
            res->prepare_payload();
            http::async_write(self->m_stream, *res, [self, res, keep](beast::error_code ec, size_t) {
                if (ec || !keep) {
                    beast::error_code ignored;
                    self->m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
                    return;
                }
                self->Read();
            });
        });
    }

    void Refuse()
    {
        auto res = std::make_shared<http::response<http::string_body>>(http::status::service_unavailable, m_req.version());
        res->set(http::field::server, "zr-devserver");
        res->body() = "refused";
        res->keep_alive(false);
        res->prepare_payload();
        http::async_write(m_stream, *res, [self = shared_from_this(), res](beast::error_code, size_t) {
            beast::error_code ignored;
            self->m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        });
    }

    beast::tcp_stream m_stream;
    DevServer::Impl& m_impl;
    beast::flat_buffer m_buffer;
    http::request<http::string_body> m_req;
};

// Called by Start before the thread exists, so it takes no lock. It replaces the maps whole:
// replies, signed replies and errors set before Start do not survive it.
bool DevServer::Impl::LoadWorld()
{
    std::optional<World> world = World::Load(settings.world, settings.size, error);
    if (!world)
        return false;
    replies = std::move(world->replies);
    // The version reply wins over one the world's own replies hold for that code.
    replies[kVersionRequest] = world->VersionReply();
    errors = std::move(world->errors);
    signedReplies = std::move(world->signedReplies);
    gameReplies = std::move(world->gameReplies);
    chosen = std::move(world->chosen);
    auto pushes = LoadEchoes(settings.world, error);
    if (!pushes)
        return false;
    echoes = std::move(*pushes);
    signingKey = std::move(world->signingKey);
    tables = std::move(world->tables);
    mails = std::move(world->mails);
    store = std::move(world->store);
    players = std::move(world->players);
    mailCodes.clear();
    // In a world without mails these codes fall through to the ordinary replies until AddMail adds
    // one.
    if (!mails.Empty())
        mailCodes = { MailWorld::REQUEST_MESSAGE, MailWorld::GET_MESSAGE_BY_ID };
    return true;
}

// The pointer leads into players, which does not change after loading; OnText turns it back into
// an index.
const WorldPlayer* DevServer::Impl::PlayerOfLogin(int32_t cmd, const json::object& args) const
{
    for (const auto& player : players)
        if ((cmd == 10000 && FieldText(args, "mobile_id") == player.mobileId) || (cmd == 11000 && FieldText(args, "user_id") == std::to_string(player.userId)))
            return &player;
    return nullptr;
}

bool DevServer::Impl::SignatureOk(int32_t cmd, const json::object& args, const WorldPlayer* player) const
{
    // Both logins sign their fields joined without separators, the key last: user_id, mobile_id
    // and t for 10000, user_id, t and the token for 11000. Any other code passes unchecked.
    std::string key = SigningKeyInForce(signingKey);
    std::string expected;
    if (cmd == 10000) {
        expected = Md5Hex(FieldText(args, "user_id") + FieldText(args, "mobile_id") + FieldText(args, "t") + key);
    } else if (cmd == 11000) {
        std::string token = player ? player->token : std::string();
        // For the world's own player the token is the one its reply to 10000 hands out, read from
        // that reply so that SetSignedReply changes both together.
        if (auto it = signedReplies.find(10000); !player && it != signedReplies.end()) {
            boost::system::error_code ec;
            json::value line = json::parse(it->second, ec);
            if (!ec && line.is_object())
                token = FieldText(line.as_object(), "token");
        }
        expected = Md5Hex(FieldText(args, "user_id") + FieldText(args, "t") + token + key);
    } else {
        return true;
    }
    return FieldText(args, "v") == expected;
}

// Takes the mutex itself, so it must not be called with it held. It returns owning pointers, which
// keep the sessions alive while the caller sends without the lock. Finished sessions are removed
// from the list on the way.
std::vector<std::shared_ptr<WsSession>> DevServer::Impl::LiveSessions()
{
    std::vector<std::shared_ptr<WsSession>> out;
    std::lock_guard lock(mutex);
    std::erase_if(sessions, [](auto& w) { return w.expired(); });
    for (auto& w : sessions)
        if (auto s = w.lock(); s && s->Open())
            out.push_back(s);
    return out;
}

void DevServer::Impl::Accept()
{
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
        // An error, such as the acceptor being closed, ends the chain; otherwise each accept
        // starts the next.
        if (ec)
            return;
        std::make_shared<HttpSession>(std::move(socket), *this)->Run();
        Accept();
    });
}

// Records the packet, then takes the first rule that fits: silence, heartbeat, dropped code, a
// test's error, signed login, the logged-in player's reply, and last the open replies, from mails
// down to "{}". The choice is made under the mutex; sending waits until it is released.
void DevServer::Impl::OnText(const std::shared_ptr<WsSession>& s, const std::string& text)
{
    boost::system::error_code ec;
    json::value v = json::parse(text, ec);
    const json::object* packet = (!ec && v.is_object()) ? &v.as_object() : nullptr;
    const json::value* header = packet ? packet->if_contains("header") : nullptr;
    if (!header || !header->is_object()) {
        Log("devserver: not a packet, ignored: " + text.substr(0, 200));
        return;
    }
    Received r;
    r.no = ToInt32(header->as_object().if_contains("no"));
    r.cmd = ToInt32(header->as_object().if_contains("cmd"));
    if (auto* ver = header->as_object().if_contains("ver"); ver && ver->is_string())
        r.ver = std::string(ver->as_string());
    auto* body = packet->if_contains("body");
    r.body = body ? json::serialize(*body) : "null";
    if (r.cmd != kHeartbeat)
        LogPacket("devserver <- ", text);

    // Only a body that carries "v" counts as signed. Without it, a login code is answered by the
    // later rules.
    const json::object* signedArgs = body && body->is_object() && body->as_object().contains("v") ? &body->as_object() : nullptr;
    std::optional<std::string> reply, echo, granted;
    {
        std::lock_guard lock(mutex);
        received.push_back(r);
        const WorldPlayer* player = s->player >= 0 ? &players[static_cast<size_t>(s->player)] : nullptr;
        const WorldPlayer* login = signedArgs ? PlayerOfLogin(r.cmd, *signedArgs) : nullptr;
        // An account's own reply wins over the world's.
        const auto find = [&](const std::map<int32_t, std::string>* own, const std::map<int32_t, std::string>& world) -> const std::string* {
            if (own)
                if (auto it = own->find(r.cmd); it != own->end())
                    return &it->second;
            auto it = world.find(r.cmd);
            return it != world.end() ? &it->second : nullptr;
        };
        // Both pointers lead into the maps and hold only while the mutex is locked.
        const std::string* signedReply = find(login ? &login->signedReplies : nullptr, signedReplies);
        // SetReply removes the world's game reply but not those of the accounts; the overridden
        // check covers them.
        const std::string* gameReply = overridden.count(r.cmd) ? nullptr : find(player ? &player->gameReplies : nullptr, gameReplies);
        // Saved only where the save is answered as done.
        if (s->verified && !silent && !dropped.count(r.cmd) && !errors.count(r.cmd))
            fte.Note(s->userId, r.cmd, r.body);
        // What the account saved of its tutorial shows in the world's replies, not in a test's.
        const auto resolve = [&](const std::string& text) {
            const std::string resolved = ResolveReply(text, port, Now());
            return s->verified && !overridden.count(r.cmd) ? fte.Apply(s->userId, r.cmd, resolved) : resolved;
        };
        // The packet has been recorded by now, so a silent server still shows what it received.
        if (silent)
            return;
        if (r.cmd == kHeartbeat) {
            if (heartbeatSilent || s->HeartbeatSilent())
                return;
            reply = ReplyText(r.no, r.cmd, 1, "{\"server_time\":" + std::to_string(Now()) + "}");
        } else if (dropped.count(r.cmd)) {
            return;
        } else if (auto e = errors.find(r.cmd); e != errors.end()) {
            // A test's error wins over every reply, the signed ones too.
            reply = ReplyText(r.no, r.cmd, 0, e->second);
        } else if (signedReply && signedArgs) {
            if (SignatureOk(r.cmd, *signedArgs, login)) {
                reply = ReplyText(r.no, r.cmd, 1, ResolveReply(*signedReply, port, Now()));
                if (r.cmd == 11000) {
                    // From here on this connection gets the game replies. A request for a game
                    // code before this point falls to the last branch.
                    s->verified = true;
                    s->userId = ToInt32(signedArgs->if_contains("user_id"));
                    s->player = login ? static_cast<int>(login - players.data()) : -1;
                    // The seed is drawn here, where the mutex is held. BeginFaults only posts, so
                    // on a first login this reply still goes out untouched by faults.
                    if (auto seed = NextFaultSeed())
                        s->BeginFaults(*seed);
                }
            } else
                reply = ReplyText(r.no, r.cmd, 0, R"({"error_no":403,"error_msg":"bad signature","error_type":1})");
        } else if (gameReply && s->verified) {
            auto notice = notices.find(r.cmd);
            reply = ReplyText(r.no, r.cmd, 1, resolve(*gameReply), notice != notices.end() ? notice->second : "");
        } else {
            auto notice = notices.find(r.cmd);
            std::optional<std::string> text, refused;
            // From here the first source to fill text wins: mails, store, a choice by argument,
            // the plain reply. The last resort is "{}", and the code is noted in generic.
            if (mailCodes.count(r.cmd))
                text = mails.Reply(r.cmd, r.body, [&](const std::string& content) { return ResolveReply(content, port, Now()); });
            // A reply a test set for the receipt check wins over the world's store.
            StoreWorld& shop = player ? players[static_cast<size_t>(s->player)].store : store;
            if (r.cmd == StoreWorld::VALIDATE_PAYMENT_RECEIPT && !shop.Empty() && !replies.count(r.cmd)) {
                auto answer = shop.Verify(r.body, Now());
                if (answer.ok) {
                    // A receipt that passes may bring a push as well. It is kept apart in granted,
                    // because it goes to the buyer alone, after the reply.
                    text = std::move(answer.body);
                    if (!answer.push.empty())
                        granted = ReplyText(0, StoreWorld::COMMON_BROADCAST, 1, answer.push);
                } else
                    refused = ReplyText(r.no, r.cmd, 0, answer.body);
            }
            // The account's own choices first, then the world's.
            using Choices = const std::map<int32_t, ChosenReplies>*;
            // A test's reply shuts out the account's choices here; the world's were already erased
            // by SetReply.
            for (Choices rules : { player && !overridden.count(r.cmd) ? Choices(&player->chosen) : nullptr, Choices(&chosen) }) {
                if (text || !rules || !body || !body->is_object())
                    continue;
                auto c = rules->find(r.cmd);
                if (c == rules->end())
                    continue;
                std::string value;
                // Joins the named arguments with "/": for keys a and b, a = "x" and b = 7 give
                // "x/7", and without b the value is "x/". Texts go in without quotes. A value not
                // listed in bodies leaves text empty, so the plain reply is tried.
                for (const auto& key : c->second.keys) {
                    const json::value* arg = body->as_object().if_contains(key);
                    value += (&key == &c->second.keys.front() ? "" : "/")
                        + (arg ? (arg->is_string() ? std::string(arg->as_string()) : json::serialize(*arg)) : std::string());
                }
                if (auto b = c->second.bodies.find(value); b != c->second.bodies.end())
                    text = b->second;
            }
            if (!text)
                if (auto it = replies.find(r.cmd); it != replies.end())
                    text = it->second;
            if (!text && !refused)
                generic.insert(r.cmd);
            reply = refused ? std::move(refused)
                            : ReplyText(r.no, r.cmd, 1, text ? resolve(*text) : "{}", notice != notices.end() ? notice->second : "");
            // Pushes carry the number 0, as they answer no request. A refused receipt causes none.
            if (auto e = echoes.find(r.cmd); !refused && e != echoes.end())
                echo = ReplyText(0, r.cmd, 1, ResolveEcho(e->second, r.body, port, Now()));
        }
        // Only the sending is put off: a login held here has already verified its connection, and
        // a tutorial save is already noted.
        if (held.count(r.cmd)) {
            heldTexts.emplace_back(s, *reply);
            // Held back with its reply, so that it still follows it.
            if (echo)
                heldTexts.emplace_back(s, *echo);
            if (granted)
                heldTexts.emplace_back(s, *granted);
            return;
        }
    }
    if (r.cmd != kHeartbeat) {
        LogPacket("devserver -> ", *reply);
        s->SendReply(std::move(*reply));
        if (echo) {
            LogPacket("devserver -> ", *echo);
            // Goes to every open connection, the asking one included. LiveSessions locks the
            // mutex, so this must stay outside the block above.
            for (auto& live : LiveSessions())
                live->Send(binary ? Deflate(*echo) : *echo, binary);
        }
        // The goods of a verified purchase, to the buyer only.
        if (granted) {
            LogPacket("devserver -> ", *granted);
            s->Send(binary ? Deflate(*granted) : *granted, binary);
        }
        return;
    }
    // Heartbeat answers are not logged and do not pass through SendReply, so delays meant for
    // replies leave them alone.
    s->Send(binary ? Deflate(*reply) : *reply, binary);
}

std::optional<uint64_t> DevServer::Impl::NextFaultSeed()
{
    // Called with mutex held.
    if (!faultSeed)
        return std::nullopt;
    // The count starts at 1 and the factor is odd, so every connection gets a different seed. The
    // same base seed and the same order of logins on a new server give the same seeds again.
    return *faultSeed ^ (++faultConnections * 0x9E3779B97F4A7C15ull);
}

void DevServer::Impl::Injected(FaultKind kind)
{
    Log("devserver: fault " + std::string(FaultName(kind)));
    // Takes the mutex, so no caller may hold it.
    std::lock_guard lock(mutex);
    injectedFaults.emplace_back(FaultName(kind));
}

void DevServer::Impl::ServeHttp(const http::request<http::string_body>& req, http::response<http::string_body>& res) const
{
    res.version(req.version());
    res.set(http::field::server, "zr-devserver");
    std::string target(req.target());
    // "/gds/items_v3.csv?x=1" becomes "/gds/items_v3.csv"; without a question mark the whole
    // target stays.
    target = target.substr(0, target.find('?'));
    // The leading slash has to go: appending an absolute path would replace settings.world instead
    // of extending it.
    std::filesystem::path rel = std::filesystem::path(target).relative_path();
    bool safe = req.method() == http::verb::get && !rel.empty();
    for (auto& part : rel)
        if (part == "..")
            safe = false;
    // Tables come before files. Reading them needs no lock, since they are not changed after
    // loading.
    if (const std::string* table = safe ? TableFile(rel) : nullptr) {
        res.result(http::status::ok);
        res.set(http::field::content_type, "text/csv");
        res.body() = *table;
        return;
    }
    std::filesystem::path file = settings.world / "http" / rel;
    std::error_code fec;
    if (safe && std::filesystem::is_regular_file(file, fec)) {
        std::ifstream in(file, std::ios::binary);
        res.result(http::status::ok);
        res.set(http::field::content_type, "application/octet-stream");
        res.body().assign((std::istreambuf_iterator<char>(in)), {});
        return;
    }
    res.result(http::status::not_found);
    res.set(http::field::content_type, "text/plain");
    res.body() = "not found";
}

// "gds/NAME_vVERSION.csv", the name a table is downloaded by.
const std::string* DevServer::Impl::TableFile(const std::filesystem::path& rel) const
{
    auto part = rel.begin();
    // Accepts exactly two parts. The ++part moves from "gds" to the file name in the middle of the
    // condition, so the order of the tests matters: the extension is that of the second part.
    if (part == rel.end() || *part != "gds" || ++part == rel.end() || std::next(part) != rel.end() || part->extension() != ".csv")
        return nullptr;
    const std::string stem = part->stem().string();
    // The last "_v" splits name from version, so a name may contain one itself: "a_v2_v12" is
    // table "a_v2" at version 12.
    const size_t at = stem.rfind("_v");
    int32_t version = 0;
    if (at == std::string::npos)
        return nullptr;
    auto [p, e] = std::from_chars(stem.data() + at + 2, stem.data() + stem.size(), version);
    // The version must fill the rest of the stem: "items_v12b" and "items_v" are refused. A
    // version other than the loaded one finds no table either.
    if (e != std::errc() || p != stem.data() + stem.size())
        return nullptr;
    auto found = tables.find(stem.substr(0, at));
    return found != tables.end() && found->second.version == version ? &found->second.text : nullptr;
}

DevServer::DevServer(Settings settings) : m_impl(std::make_unique<Impl>())
{
    m_impl->settings = std::move(settings);
}

DevServer::~DevServer() { Stop(); }

bool DevServer::Start()
{
    Impl& d = *m_impl;
    // A second call while the server runs changes nothing and reports success.
    if (d.thread.joinable())
        return true;
    if (!d.LoadWorld())
        return false;
    beast::error_code ec;
    tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), d.settings.port);
    d.acceptor.open(ep.protocol(), ec);
    // Lets the port be bound again soon after an earlier run, while old connections still linger.
    // Each step runs only if the ones before it worked, so ec keeps the first error.
    if (!ec)
        d.acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        d.acceptor.bind(ep, ec);
    if (!ec)
        d.acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        d.error = "cannot listen on 127.0.0.1:" + std::to_string(d.settings.port) + ": " + ec.message();
        return false;
    }
    // With a configured port of 0 the system picks a free one, so the real number is read back
    // from the socket.
    d.port = d.acceptor.local_endpoint().port();
    d.work.emplace(d.io.get_executor());
    // The first accept is queued before the thread starts, so a client may connect as soon as
    // Start returns.
    d.Accept();
    d.thread = std::thread([&d] { d.io.run(); });
    return true;
}

void DevServer::Stop()
{
    Impl& d = *m_impl;
    // Nothing to do when the server was never started or has already been stopped; the destructor
    // relies on this.
    if (!d.thread.joinable())
        return;
    asio::post(d.io, [&d] {
        beast::error_code ec;
        d.acceptor.close(ec);
    });
    d.work.reset();
    d.io.stop();
    // After the join no handler runs any more, so Impl can be destroyed. Calling Stop from the
    // server's own thread would make it wait for itself.
    d.thread.join();
}

uint16_t DevServer::Port() const { return m_impl->port; }
std::string DevServer::Error() const { return m_impl->error; }
std::string DevServer::WebSocketUrl() const { return "ws://127.0.0.1:" + std::to_string(Port()) + "/websocket"; }
std::string DevServer::HttpRoot() const { return "http://127.0.0.1:" + std::to_string(Port()) + "/"; }

void DevServer::SetReply(int32_t cmd, const std::string& bodyJson)
{
    auto text = Canonical(bodyJson);
    std::lock_guard lock(m_impl->mutex);
    m_impl->replies[cmd] = text ? *text : "{}";
    // Marking the code and erasing the other sources makes this reply win for every account. An
    // error set for the code still goes first, and a signed login is answered from signedReplies.
    m_impl->overridden.insert(cmd);
    m_impl->gameReplies.erase(cmd);
    m_impl->chosen.erase(cmd);
    m_impl->mailCodes.erase(cmd);
}

void DevServer::SetSignedReply(int32_t cmd, const std::string& bodyJson)
{
    auto text = Canonical(bodyJson);
    std::lock_guard lock(m_impl->mutex);
    m_impl->signedReplies[cmd] = text ? *text : "{}";
}

void DevServer::SetError(int32_t cmd, int32_t errorNo, const std::string& message, int32_t errorType)
{
    json::object e { { "error_no", errorNo }, { "error_msg", message }, { "error_type", errorType } };
    std::lock_guard lock(m_impl->mutex);
    // The stored text is the body of a reply with succ 0. It stays in force until ClearError.
    m_impl->errors[cmd] = json::serialize(e);
}

void DevServer::ClearError(int32_t cmd)
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->errors.erase(cmd);
}

bool DevServer::AddMail(const std::string& mailJson)
{
    std::lock_guard lock(m_impl->mutex);
    const bool wasEmpty = m_impl->mails.Empty();
    if (!m_impl->mails.Add(mailJson))
        return false;
    // A world without mails starts answering them by id now.
    if (wasEmpty)
        m_impl->mailCodes = { MailWorld::REQUEST_MESSAGE, MailWorld::GET_MESSAGE_BY_ID };
    return true;
}

void DevServer::SetServerTime(int64_t unixSeconds)
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->serverTime = unixSeconds;
}

void DevServer::SetNotice(int32_t cmd, const std::string& noticeJson)
{
    auto text = Canonical(noticeJson);
    std::lock_guard lock(m_impl->mutex);
    // The notice travels beside the body of successful replies; signed logins, heartbeats and
    // errors go without it.
    m_impl->notices[cmd] = text ? *text : "{}";
}

void DevServer::ClearNotice(int32_t cmd)
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->notices.erase(cmd);
}

// Affects new upgrades only; connections already open stay.
void DevServer::SetRefuseConnections(bool refuse) { m_impl->refuse = refuse; }
size_t DevServer::ConnectionAttempts() const { return m_impl->attempts; }

void DevServer::Push(int32_t cmd, const std::string& bodyJson)
{
    auto body = Canonical(bodyJson);
    // A body that does not parse is pushed as "{}". Pushes go straight to Send, so faults do not
    // delay them.
    std::string text = ReplyText(0, cmd, 1, body ? *body : "{}");
    bool binary = m_impl->binary;
    for (auto& s : m_impl->LiveSessions())
        s->Send(binary ? Deflate(text) : text, binary);
}

void DevServer::SetSilent(bool silent) { m_impl->silent = silent; }
void DevServer::SetHeartbeatSilent(bool silent) { m_impl->heartbeatSilent = silent; }
void DevServer::SetBinaryFrames(bool binary) { m_impl->binary = binary; }

void DevServer::HoldReplies(int32_t cmd)
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->held.insert(cmd);
}

void DevServer::ReleaseHeld(bool reverseOrder)
{
    std::vector<std::pair<std::weak_ptr<WsSession>, std::string>> texts;
    {
        std::lock_guard lock(m_impl->mutex);
        // Swapped out under the lock and sent after it. Clearing held ends the holding for all
        // codes at once.
        texts.swap(m_impl->heldTexts);
        m_impl->held.clear();
    }
    // Reverses the whole list, so a push held with its reply then goes out ahead of it.
    if (reverseOrder)
        std::reverse(texts.begin(), texts.end());
    bool binary = m_impl->binary;
    for (auto& [w, text] : texts)
        if (auto s = w.lock())
            s->Send(binary ? Deflate(text) : text, binary);
}

void DevServer::DropReplies(int32_t cmd)
{
    std::lock_guard lock(m_impl->mutex);
    // Such a request is still recorded, but what it would save of the tutorial is not.
    m_impl->dropped.insert(cmd);
}

void DevServer::SendRaw(const std::string& text)
{
    // Sent unchanged as a text frame, even while binary frames are switched on.
    for (auto& s : m_impl->LiveSessions())
        s->Send(text, false);
}

void DevServer::CloseAll(uint16_t code, const std::string& reason)
{
    for (auto& s : m_impl->LiveSessions())
        s->Close(code, reason);
}

void DevServer::StartFaults(uint64_t seed)
{
    // Collected before the lock is taken, because LiveSessions locks the same mutex and it cannot
    // be locked twice. Connections that log in later get their seed in OnText.
    auto live = m_impl->LiveSessions();
    std::lock_guard lock(m_impl->mutex);
    m_impl->faultSeed = seed;
    for (auto& s : live)
        if (s->verified)
            s->BeginFaults(*m_impl->NextFaultSeed());
}

void DevServer::StopFaults()
{
    {
        std::lock_guard lock(m_impl->mutex);
        // The seed goes first, so a login arriving meanwhile starts no new plan. The lock ends
        // with this block because LiveSessions needs it.
        m_impl->faultSeed.reset();
    }
    for (auto& s : m_impl->LiveSessions())
        s->EndFaults();
}

std::vector<std::string> DevServer::InjectedFaults() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->injectedFaults;
}

std::vector<Received> DevServer::ReceivedPackets() const
{
    std::lock_guard lock(m_impl->mutex);
    // A copy, since the server's thread goes on adding to the list.
    return m_impl->received;
}

void DevServer::ClearReceived()
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->received.clear();
}

std::set<int32_t> DevServer::GenericReplies() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->generic;
}

// Counts connections still in their handshake, but not those already being closed.
size_t DevServer::OpenConnections() const { return m_impl->LiveSessions().size(); }

}
