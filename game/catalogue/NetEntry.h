#pragma once
#include "game/catalogue/NetRequest.h"
#include <algorithm>
#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// One request of the catalogue, declared once as data: its code, road, argument keys
// with their wire width, gold rule, busy-indicator rule, reply record and the ordered
// steps its reply runs. A NetProxy method only fills the entry's arguments and hands
// over the caller's callbacks:
//
//   const NetEntry<ReceiveStudyResearchVO> RESEARCH_STUDY { {
//       .code = SendAPI::RESEARCH_STUDY, .road = NetRoad::Send,
//       .keys = { NetKey::Int64("work_id"), NetKey::Int64("tech_id"), NetKey::Int32("to_level"), NetKey::Object("resource") },
//       .gold = NetGold::Of("resource", "gold"), .busy = NetBusy::Caller },
//       { NetSteps::SeedWorker(&ReceiveStudyResearchVO::job), NetSteps::SeedResource(&ReceiveStudyResearchVO::player_resource) } };
//
//   NetCall(RESEARCH_STUDY).Args(workerID, techId, level + 1, *resource).Busy(vo).Send();
//
// Values go in the keys' order (fixed keys are filled by the declaration); a key with a
// condition takes a std::optional, and nothing is sent under it when it is empty. Steps
// live in NetSteps.h. Main thread.

enum class NetRoad : uint8_t { Send, Send1, GuestSend };

// How an argument goes on the wire: numbers of 32 or 64 bits, a boolean, a text the
// caller gives, a JSON string made of another value (an enum's member name, a number's
// decimal text), a JSON array, a JSON object.
enum class NetWidth : uint8_t { Int32, Int64, Bool, Text, JsonString, Array, Object };

struct NetKey {
    std::string_view name {};
    NetWidth width { NetWidth::Int32 };
    // Sent only when the method has a value; says when ("the item is a choose box").
    std::string_view only {};
    // A value the declaration fixes (11008's "info_type"); the method passes none.
    std::optional<int64_t> fixed {};
    // A text the declaration fixes (13132's "title").
    std::string_view fixedText {};
    // Sent always; null when the method has no value (an optional).
    bool nullable { false };

    static constexpr NetKey Int32(std::string_view name) { return { name, NetWidth::Int32, {}, {} }; }
    static constexpr NetKey Int64(std::string_view name) { return { name, NetWidth::Int64, {}, {} }; }
    static constexpr NetKey Bool(std::string_view name) { return { name, NetWidth::Bool, {}, {} }; }
    static constexpr NetKey Text(std::string_view name) { return { name, NetWidth::Text, {}, {} }; }
    static constexpr NetKey JsonString(std::string_view name) { return { name, NetWidth::JsonString, {}, {} }; }
    static constexpr NetKey Array(std::string_view name) { return { name, NetWidth::Array, {}, {} }; }
    static constexpr NetKey Object(std::string_view name) { return { name, NetWidth::Object, {}, {} }; }
    static constexpr NetKey Fixed(std::string_view name, int64_t value) { return { name, NetWidth::Int32, {}, value }; }
    static constexpr NetKey FixedText(std::string_view name, std::string_view text) { return { name, NetWidth::Text, {}, {}, text }; }
    constexpr bool IsFixed() const { return fixed || !fixedText.empty(); }
    constexpr NetKey Only(std::string_view when) const { return { name, width, when, fixed, fixedText }; }
    constexpr NetKey OrNull() const { return { name, width, only, fixed, fixedText, true }; }
};

// The gold a request spends, read from its own arguments before it is sent: the value
// of key, or of inside within key's object. When gold is short nothing is sent and no
// callback runs, unless errorWhenShort: then the method's WhenShort callback runs.
struct NetGold {
    std::string_view key {};
    std::string_view inside {};
    bool errorWhenShort { false };

    static constexpr NetGold None() { return {}; }
    static constexpr NetGold Of(std::string_view key, std::string_view inside = {}) { return { key, inside, false }; }
    constexpr NetGold ErrorWhenShort() const { return { key, inside, true }; }
    constexpr bool Checked() const { return !key.empty(); }
};

// Caller: the caller's NetIndicatorVO under the mutex name of the code sent.
enum class NetBusy : uint8_t { None, Caller };

// What every entry declares besides its reply.
struct NetEntryInfo {
    int32_t code { 0 };
    NetRoad road { NetRoad::Send };
    std::vector<NetKey> keys {};
    NetGold gold {};
    NetBusy busy { NetBusy::None };
    // Send only: no argument map at all, the body goes as null (the entry has no keys).
    bool withoutArgs { false };
};

template <typename R>
class NetCall;

// One step of a reply handler. Made from the shared steps of NetSteps.h or from a
// function of the feature's own (a handler logic a request has alone).
template <typename R>
class NetStep {
public:
    using Run = std::function<void(const R&, NetCall<R>&)>;

    NetStep(void (*own)(const R&, NetCall<R>&)) : m_run(own) { }
    // A shared step, made for this record.
    template <typename S>
        requires requires(const S& s) { s.template For<R>(); }
    NetStep(const S& step) : m_run(step.template For<R>())
    {
    }

    void operator()(const R& reply, NetCall<R>& call) const { m_run(reply, call); }

private:
    Run m_run;
};

// The registry of every entry declared, for tools and tests (the walk of the table),
// and the rules the entries share.
class NetEntries final {
public:
    NetEntries() = delete;

    static std::span<const NetEntryInfo* const> All();
    static void Register(const NetEntryInfo& entry);
    // Called after an entry's reply steps ran (the walk's "the handler ran").
    static std::function<void(const NetEntryInfo&)> onHandled;

    // Logged once a code and part: a part a step reads that the reply left out.
    static void LogSkipped(int32_t code, std::string_view part);
    // Logged for a method whose values do not fit its entry's keys; nothing is sent.
    static void LogBadArgument(int32_t code, std::string_view key, std::string_view problem);
    // An error callback that shows an error_type 1 alert of the server, then runs then.
    static std::function<void(const ZR::Net::ServerPacket::Error&)> AlertThen(std::function<void()> then);
    // The gold rule over the arguments built; true without a rule.
    static bool GoldOk(const NetEntryInfo& entry, const ZR::Net::ZRArgs& args);
    // The rule's amount, saturated to int32; 0 when the argument is missing.
    static int32_t GoldAmount(const NetGold& gold, const ZR::Net::ZRArgs& args);
    static void Handled(const NetEntryInfo& entry);
};

template <typename R>
class NetEntry final : public NetEntryInfo {
public:
    using Reply = R;

    NetEntry(NetEntryInfo info, std::vector<NetStep<R>> steps) : NetEntryInfo(std::move(info)), m_steps(std::move(steps))
    {
        NetEntries::Register(*this);
    }
    NetEntry(const NetEntry&) = delete;
    NetEntry& operator=(const NetEntry&) = delete;

    const std::vector<NetStep<R>>& Steps() const { return m_steps; }

private:
    std::vector<NetStep<R>> m_steps;
};

namespace NetWire {

template <typename T> struct IsOptional : std::false_type { };
template <typename T> struct IsOptional<std::optional<T>> : std::true_type { };

// A map walked in its own order whose keys are texts and whose values are integers.
template <typename T>
concept TextToIntegers = requires(const T& m) {
    { m.begin()->first } -> std::convertible_to<std::string_view>;
    { m.begin()->second } -> std::convertible_to<int64_t>;
    m.end();
};

// Whether a value built elsewhere is of the key's width.
bool Fits(const boost::json::value& v, NetWidth width);

// A value as the key's width puts it on the wire; nothing when it does not fit.
template <typename T>
std::optional<boost::json::value> Value(const T& v, NetWidth width)
{
    switch (width) {
    case NetWidth::Int32:
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (std::in_range<int32_t>(v))
                return boost::json::value(static_cast<int64_t>(v));
        }
        return std::nullopt;
    case NetWidth::Int64:
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (std::in_range<int64_t>(v))
                return boost::json::value(static_cast<int64_t>(v));
        }
        return std::nullopt;
    case NetWidth::Bool:
        if constexpr (std::is_same_v<T, bool>)
            return boost::json::value(v);
        return std::nullopt;
    case NetWidth::Text:
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return boost::json::value(boost::json::string_view(std::string_view(v)));
        return std::nullopt;
    case NetWidth::JsonString:
        if constexpr (std::is_enum_v<T>)
            return NetRequest::Arg(v);
        else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
            return boost::json::value(std::to_string(v));
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return boost::json::value(boost::json::string_view(std::string_view(v)));
        return std::nullopt;
    case NetWidth::Array:
        if constexpr (std::is_same_v<T, boost::json::array>)
            return boost::json::value(v);
        else if constexpr (ZR::Json::detail::IsVector<T>::value || ZR::Json::detail::IsStdArray<T>::value)
            return NetRequest::Arg(v);
        return std::nullopt;
    case NetWidth::Object:
        if constexpr (std::is_same_v<T, boost::json::object>) {
            return boost::json::value(v);
        } else if constexpr (TextToIntegers<T>) {
            boost::json::object object;
            for (const auto& [key, count] : v)
                object[std::string_view(key)] = static_cast<int64_t>(count);
            return boost::json::value(std::move(object));
        } else if constexpr (ZR::Json::detail::IsMap<T>::value) {
            return NetRequest::Arg(v);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}

// One request: built by its method from the entry, then in flight until its reply has
// run the entry's steps. The steps read the arguments as sent (and may add to them),
// the caller's callbacks and what the method kept for them (Local).
template <typename R>
class NetCall final {
public:
    explicit NetCall(const NetEntry<R>& entry) : m_entry(entry) { }

    template <typename... V>
    NetCall& Args(const V&... values)
    {
        (Put(values), ...);
        PutFixed();
        if (m_next != m_entry.keys.size() && m_ok) {
            NetEntries::LogBadArgument(m_entry.code, m_entry.keys[m_next].name, "has no value");
            m_ok = false;
        }
        return *this;
    }

    // The values of a map built elsewhere (the account model's signed maps), taken key by
    // key in the entry's order. A key missing or of another width, or one the entry does
    // not declare, is logged and nothing is sent.
    NetCall& ArgsFrom(const ZR::Net::ZRArgs& values)
    {
        for (const auto& member : values) {
            // Named, not a structured binding: clang 14 cannot capture one in a lambda.
            const std::string_view name = member.key();
            if (std::none_of(m_entry.keys.begin(), m_entry.keys.end(), [&](const NetKey& key) { return key.name == std::string_view(name); })) {
                NetEntries::LogBadArgument(m_entry.code, name, "is no key of the request");
                m_ok = false;
            }
        }
        for (; m_ok && m_next < m_entry.keys.size(); ++m_next) {
            const NetKey& key = m_entry.keys[m_next];
            const boost::json::value* value = values.if_contains(key.name);
            if (!value || !NetWire::Fits(*value, key.width)) {
                NetEntries::LogBadArgument(m_entry.code, key.name, value ? "does not fit its width" : "has no value");
                m_ok = false;
                break;
            }
            m_args[key.name] = *value;
        }
        return *this;
    }

    NetCall& Callback(std::function<void()> done)
    {
        m_done = std::move(done);
        return *this;
    }
    NetCall& Callback(std::function<void(const R&)> withRecord)
    {
        m_withRecord = std::move(withRecord);
        return *this;
    }
    // A callback of one part of the reply, for the step CallBackWith.
    template <typename M>
    NetCall& CallbackWith(std::function<void(const M&)> withPart)
    {
        if (withPart)
            m_withPart = std::move(withPart);
        return *this;
    }
    // Send and GuestSend: gets the error record; the standard handling follows unless
    // its error_type is 1.
    NetCall& OnError(NetRequest::ErrorCallback onError)
    {
        m_onError = std::move(onError);
        return *this;
    }
    // Send1: both run on a failed reply, then the standard handling always follows.
    NetCall& OnError(std::function<void()> onError, std::function<void(int32_t)> onErrorNo = {})
    {
        m_onError1 = std::move(onError);
        m_onErrorNo = std::move(onErrorNo);
        return *this;
    }
    // Any road: a plain callback on a failed reply (and on short gold where the entry's
    // gold rule reports it), the server's alert shown as without one: Send's error
    // callback alone would silence an alert of error_type 1.
    NetCall& OnFailed(std::function<void()> onFailed)
    {
        if (!onFailed)
            return *this;
        if (!m_whenShort)
            m_whenShort = onFailed;
        if (m_entry.road == NetRoad::Send1)
            return OnError(std::move(onFailed));
        return OnError(NetEntries::AlertThen(std::move(onFailed)));
    }
    // Runs when the gold is short, where the entry's gold rule says so.
    NetCall& WhenShort(std::function<void()> whenShort)
    {
        m_whenShort = std::move(whenShort);
        return *this;
    }
    NetCall& Busy(NetRequest::Indicator vo)
    {
        m_vo = std::move(vo);
        return *this;
    }
    // GuestSend: the other kingdom's socket address.
    NetCall& To(std::string address)
    {
        m_address = std::move(address);
        return *this;
    }
    NetCall& Local(std::any local)
    {
        m_local = std::move(local);
        return *this;
    }
    // The method asked the gold rule itself, before other checks of its own.
    NetCall& GoldAsked()
    {
        m_goldAsked = true;
        return *this;
    }

    void Send()
    {
        if (!m_ok)
            return;
        if (!m_goldAsked && !NetEntries::GoldOk(m_entry, m_args)) {
            if (m_entry.gold.errorWhenShort)
                NetRequest::Call(m_whenShort);
            return;
        }
        if (m_entry.road == NetRoad::GuestSend && m_address.empty()) {
            NetEntries::LogBadArgument(m_entry.code, "", "no kingdom address for the guest socket");
            return;
        }
        const NetRequest::Indicator vo = m_entry.busy == NetBusy::Caller ? m_vo : nullptr;
        ZR::Net::ZRArgs wire = m_args;
        auto call = std::make_shared<NetCall>(std::move(*this));
        auto onReply = std::function<void(const R&)>([call](const R& reply) { call->Run(reply); });
        switch (m_entry.road) {
        case NetRoad::Send:
            if (m_entry.withoutArgs)
                NetRequest::SendWithoutArgs<R>(m_entry.code, std::move(onReply), call->m_onError, vo);
            else
                NetRequest::Send<R>(m_entry.code, std::move(wire), std::move(onReply), call->m_onError, vo);
            break;
        case NetRoad::Send1:
            NetRequest::Send1<R>(m_entry.code, std::move(wire), std::move(onReply), call->m_onError1, call->m_onErrorNo, vo);
            break;
        case NetRoad::GuestSend:
            NetRequest::GuestSend<R>(call->m_address, m_entry.code, std::move(wire), std::move(onReply), call->m_onError, vo);
            break;
        }
    }

    // For the steps.
    const NetEntry<R>& Entry() const { return m_entry; }
    int32_t Code() const { return m_entry.code; }
    ZR::Net::ZRArgs& Arguments() { return m_args; }
    const ZR::Net::ZRArgs& Arguments() const { return m_args; }
    template <typename T>
    const T* LocalAs() const
    {
        return std::any_cast<T>(&m_local);
    }
    void Skipped(std::string_view part) const { NetEntries::LogSkipped(m_entry.code, part); }

    // The caller's callback with the record, or with nothing.
    void Back(const R& reply) const
    {
        if (m_withRecord)
            m_withRecord(reply);
        else
            NetRequest::Call(m_done);
    }
    template <typename M>
    void BackWith(const M& part) const
    {
        if (const auto* callback = std::any_cast<std::function<void(const M&)>>(&m_withPart))
            (*callback)(part);
    }
    // The caller's callback with nothing, for a step that hands it on to a request it sends.
    const std::function<void()>& DoneCallback() const { return m_done; }
    // Send's and GuestSend's error callback, for a step that runs it itself.
    const NetRequest::ErrorCallback& ErrorCallback() const { return m_onError; }

private:
    void Run(const R& reply)
    {
        for (const auto& step : m_entry.Steps())
            step(reply, *this);
        NetEntries::Handled(m_entry);
    }

    void PutFixed()
    {
        while (m_next < m_entry.keys.size() && m_entry.keys[m_next].IsFixed()) {
            const NetKey& key = m_entry.keys[m_next++];
            if (key.fixed)
                m_args[key.name] = *key.fixed;
            else
                m_args[key.name] = boost::json::string_view(key.fixedText);
        }
    }

    template <typename T>
    void Put(const T& value)
    {
        PutFixed();
        if (!m_ok)
            return;
        if (m_next >= m_entry.keys.size()) {
            NetEntries::LogBadArgument(m_entry.code, "", "more values than keys");
            m_ok = false;
            return;
        }
        const NetKey& key = m_entry.keys[m_next++];
        if constexpr (NetWire::IsOptional<T>::value) {
            if (key.only.empty() && !key.nullable) {
                NetEntries::LogBadArgument(m_entry.code, key.name, "is sent always, not on a condition");
                m_ok = false;
            } else if (value) {
                PutValue(key, *value);
            } else if (key.nullable) {
                m_args[key.name] = nullptr;
            }
        } else {
            if (!key.only.empty()) {
                NetEntries::LogBadArgument(m_entry.code, key.name, "is sent on a condition and takes an optional value");
                m_ok = false;
                return;
            }
            PutValue(key, value);
        }
    }

    template <typename T>
    void PutValue(const NetKey& key, const T& value)
    {
        if (auto wire = NetWire::Value(value, key.width)) {
            m_args[key.name] = std::move(*wire);
            return;
        }
        NetEntries::LogBadArgument(m_entry.code, key.name, "does not fit its width");
        m_ok = false;
    }

    const NetEntry<R>& m_entry;
    ZR::Net::ZRArgs m_args;
    size_t m_next { 0 };
    bool m_ok { true };
    bool m_goldAsked { false };
    std::function<void()> m_done;
    std::function<void(const R&)> m_withRecord;
    std::any m_withPart;
    NetRequest::ErrorCallback m_onError;
    std::function<void()> m_onError1;
    std::function<void(int32_t)> m_onErrorNo;
    std::function<void()> m_whenShort;
    NetRequest::Indicator m_vo;
    std::string m_address;
    std::any m_local;
};

template <typename R>
NetCall(const NetEntry<R>&) -> NetCall<R>;
