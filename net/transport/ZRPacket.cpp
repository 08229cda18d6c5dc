#include "net/transport/ZRPacket.h"
#include "core/json/Json.h"
#include "core/logging/PacketLog.h"
#include "core/logging/ZRLog.h"
#include "net/transport/ClientPacket.h"
#include <boost/json/parser.hpp>
#include <zlib.h>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <optional>

namespace ZR::Net {

namespace json = boost::json;

// The memory of a received text's tree, freed at once when the last part of the packet
// goes, instead of one allocation a node and a walk of the tree to free them: a short
// text's tree fits in the arena itself (one allocation in all with its document), a
// longer one gets a first block sized from its text and more as it outgrows it. Outside
// the anonymous namespace for the trait below.
class PacketArena final : public json::memory_resource {
public:
    // A tree takes three to four and a half times its text; a long text's first block
    // stays moderate, for the text may turn out malformed early.
    explicit PacketArena(size_t textSize) : m_next(std::min<size_t>(textSize, 1u << 20) * 4)
    {
        if (m_next <= sizeof m_first) {
            m_at = m_first;
            m_left = sizeof m_first;
            m_next = 4096;
        }
    }
    ~PacketArena() override
    {
        while (m_head) {
            Block* next = m_head->next;
            ::operator delete(m_head);
            m_head = next;
        }
    }
    PacketArena(const PacketArena&) = delete;
    PacketArena& operator=(const PacketArena&) = delete;

private:
    struct alignas(std::max_align_t) Block {
        Block* next;
    };

    void* do_allocate(size_t n, size_t align) override
    {
        if (void* p = std::align(align, n, m_at, m_left)) {
            m_at = static_cast<unsigned char*>(p) + n;
            m_left -= n;
            return p;
        }
        const size_t size = std::max(m_next, n + align);
        auto* block = static_cast<Block*>(::operator new(sizeof(Block) + size));
        block->next = m_head;
        m_head = block;
        m_at = block + 1;
        m_left = size;
        m_next = size * 2;
        void* p = std::align(align, n, m_at, m_left);
        m_at = static_cast<unsigned char*>(p) + n;
        m_left -= n;
        return p;
    }
    void do_deallocate(void*, size_t, size_t) override { }
    bool do_is_equal(const json::memory_resource& other) const noexcept override { return this == &other; }

    alignas(std::max_align_t) unsigned char m_first[896];
    Block* m_head { nullptr };
    void* m_at { nullptr };
    size_t m_left { 0 };
    size_t m_next;
};
}

// Its nodes free nothing one by one: the tree's values skip their destructors' walk. They
// hold a plain pointer to it, so a copy made of one with json::value's copy constructor
// lives in it and must not outlive the packet (an assignment or a record read does not).
template <>
struct boost::json::is_deallocate_trivial<ZR::Net::PacketArena> : std::true_type { };

namespace ZR::Net {
namespace {
// json::parse, with the parser of this thread kept from one text to the next (it keeps
// its working stack; one grown past a long text's needs is let go).
json::value ParseText(std::string_view text, boost::system::error_code& ec, json::storage_ptr memory)
{
    constexpr size_t KEEP_PARSER_TEXT = 1u << 20;
    thread_local std::optional<json::parser> parser;
    if (!parser) {
        json::parse_options options;
        options.max_depth = 64;
        parser.emplace(json::storage_ptr(), options);
    }
    struct Done {
        std::optional<json::parser>& parser;
        bool drop;
        ~Done()
        {
            if (drop)
                parser.reset();
            else
                parser->reset();
        }
    } done { parser, text.size() > KEEP_PARSER_TEXT };
    parser->reset(std::move(memory));
    parser->write(text.data(), text.size(), ec);
    if (ec)
        return nullptr;
    return parser->release();
}

// A received text's tree with its memory, in one allocation that the packet's parts share.
struct Document {
    Document(std::string_view text, boost::system::error_code& ec) : arena(text.size()), root(ParseText(text, ec, json::storage_ptr(&arena))) { }
    PacketArena arena;
    json::value root;
};
}

ZRPacket::ZRPacket(int32_t id, int32_t cmd, std::shared_ptr<const json::value> payload, std::string ver)
    : id(id)
    , cmd(cmd)
    , ver(std::move(ver))
    , payload(std::move(payload))
{
}

std::optional<ZRPacket> ZRPacket::Decode(std::string_view text, std::string* problem)
{
    auto note = [&](std::string why) {
        if (problem && problem->empty())
            *problem = std::move(why);
    };
    if (problem)
        problem->clear();
    boost::system::error_code ec;
    std::shared_ptr<json::value> root;
    try {
        auto document = std::make_shared<Document>(text, ec);
        root = std::shared_ptr<json::value>(document, &document->root);
    } catch (const std::exception& e) { // allocation failures only
        note(std::string("cannot parse: ") + e.what());
        return std::nullopt;
    }
    if (ec) {
        note("malformed JSON: " + ec.message());
        return std::nullopt;
    }
    if (!root->is_object()) {
        note("not a JSON object");
        return std::nullopt;
    }
    // One walk over the parts (an object's keys are unique).
    const json::value* headerValue = nullptr;
    const json::value* body = nullptr;
    const json::value* noticeValue = nullptr;
    for (const auto& entry : root->get_object()) {
        const std::string_view key(entry.key().data(), entry.key().size());
        if (key == "header")
            headerValue = &entry.value();
        else if (key == "body")
            body = &entry.value();
        else if (key == "notice")
            noticeValue = &entry.value();
    }
    if (!headerValue || !headerValue->is_object()) {
        note("no header object");
        return std::nullopt;
    }
    ServerPacket::Header header;
    Json::ReadContext headerCtx;
    Json::Read(*headerValue, header, headerCtx);
    if (headerCtx.Failed()) {
        note("header " + headerCtx.Error());
        return std::nullopt;
    }

    ZRPacket packet;
    packet.id = header.no;
    packet.cmd = header.cmd;
    if (header.succ == 1) {
        // The body stays inside the parsed text; the reply's reader takes it from there.
        if (body && !body->is_null())
            packet.payload = std::shared_ptr<const json::value>(root, body);
        if (noticeValue && !noticeValue->is_null()) {
            ServerPacket::Notice notice;
            Json::ReadContext noticeCtx;
            Json::Read(*noticeValue, notice, noticeCtx);
            if (noticeCtx.Failed())
                note("notice " + noticeCtx.Error() + ", notice ignored");
            else
                packet.notice = std::move(notice);
        }
        return packet;
    }

    ServerPacket::Error error;
    if (body && body->is_object()) {
        Json::ReadContext errorCtx;
        Json::Read(*body, error, errorCtx);
        if (errorCtx.Failed())
            note("error body " + errorCtx.Error());
    } else {
        note("the failed reply has no error object");
    }
    error.error_msg = "error_no:" + std::to_string(error.error_no) + "\nerror_type:" + std::to_string(error.error_type) + "\nerror_msg:" + error.error_msg;
    packet.error = std::move(error);
    return packet;
}

namespace {
// Control bytes from the wire would break the log line or reach a terminal raw.
std::string Printable(std::string_view text)
{
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += HEX[byte >> 4];
            out += HEX[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}
}

bool ZRPacket::Parse(std::string_view text)
{
    std::string problem;
    auto packet = Decode(text, &problem);
    if (!packet) {
        // A short, redacted start of the text is enough to find it again.
        ZRLog::PrintfWarning("ZRPacket: dropped a server text that is no packet (" + problem + "), " + std::to_string(text.size())
            + " bytes: " + Printable(ZRLog::RedactSecrets(text.substr(0, 160))));
        return false;
    }
    if (packet->cmd != CMD_HEART_BEAT)
        PacketLog::Printf(text, false, packet->cmd);
    if (!problem.empty())
        ZRLog::PrintfWarning("ZRPacket: " + problem + " (cmd " + std::to_string(packet->cmd) + ", no " + std::to_string(packet->id) + ")");
    *this = std::move(*packet);
    return true;
}

std::optional<ZRPacket> ZRPacket::FromText(std::string_view text)
{
    ZRPacket packet;
    if (!packet.Parse(text))
        return std::nullopt;
    return packet;
}

std::optional<ZRPacket> ZRPacket::FromBytes(const std::vector<uint8_t>& bytes)
{
    auto text = InflateZlib(bytes.data(), bytes.size(), MAX_INFLATED_SIZE);
    if (!text) {
        ZRLog::PrintfWarning("ZRPacket: dropped a binary message that is no zlib stream of at most "
            + std::to_string(MAX_INFLATED_SIZE) + " bytes (" + std::to_string(bytes.size()) + " bytes)");
        return std::nullopt;
    }
    return FromText(*text);
}

std::string ZRPacket::Encode() const
{
    ClientPacket packet;
    packet.header.no = id;
    packet.header.cmd = cmd;
    packet.header.ver = ver;
    if (payload)
        packet.body = *payload;
    std::string out;
    Json::Write(packet, out);
    return out;
}

std::string ZRPacket::PayloadText() const
{
    std::string out;
    if (payload)
        Json::Write(*payload, out);
    return out;
}

std::optional<std::string> InflateZlib(const uint8_t* data, size_t size, size_t limit)
{
    if (size > UINT_MAX)
        return std::nullopt;
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    std::string out;
    char chunk[32768];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR here means no progress: the stream was cut short.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        out.append(chunk, sizeof chunk - stream.avail_out);
        if (out.size() > limit) {
            inflateEnd(&stream);
            return std::nullopt;
        }
    }
    inflateEnd(&stream);
    return out;
}

}
