#pragma once
// The checks every reply record passes, run over a table of its members built once from
// its description. Only the record's own codec reads and writes (a member is read as
// {"name":value} and taken from the written record), so a test source compiles no codec
// of its own: one source per records header, each instantiating the checks for its list.
#include "core/json/JsonUtil.h"
#include "core/mvc/TypeName.h"
#include "engine/Application.h"
#include "tests/support/LogCapture.h"
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>
#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace RecordChecks {

enum class Kind { Bool, Int32, Int64, OtherInteger, Float, Double, String, Other };

struct Member {
    std::string name;
    Kind kind { Kind::Other };
    size_t offset { 0 }, size { 0 }, align { 1 };
};

// "ZRServer::ApiSceneObj.level" -> -1: the integer members that start somewhere other than 0.
using Defaults = std::map<std::string, int64_t>;

// One record, type-erased.
struct Table {
    std::string type; // "ZRServer::ApiSceneObj"
    size_t size { 0 }, align { 1 };
    std::vector<Member> members; // as described, bases first
    Defaults defaults;           // this record's entries, by member name
    std::function<std::shared_ptr<void>()> make;
    // JsonUtil::FillObject and ToJson of the record.
    std::function<bool(void*, std::string_view)> read;
    std::function<std::string(const void*)> write;

    // One member as a JSON value, through the record's codec.
    bool ReadMember(void* record, const Member& member, const boost::json::value& v) const;
    boost::json::value WriteMember(const void* record, const Member& member) const;
};

template <typename M>
constexpr Kind KindOf()
{
    if constexpr (std::is_same_v<M, bool>)
        return Kind::Bool;
    else if constexpr (std::is_same_v<M, int32_t>)
        return Kind::Int32;
    else if constexpr (std::is_same_v<M, int64_t>)
        return Kind::Int64;
    else if constexpr (std::is_integral_v<M>)
        return Kind::OtherInteger;
    else if constexpr (std::is_same_v<M, float>)
        return Kind::Float;
    else if constexpr (std::is_floating_point_v<M>)
        return Kind::Double;
    else if constexpr (std::is_same_v<M, std::string> || std::is_same_v<M, ZR::OutsideText>)
        return Kind::String;
    else
        return Kind::Other;
}

template <typename T>
Table MakeTable(const Defaults& defaults)
{
    Table table;
    table.type = ZR::MVC::DemangledName(typeid(T));
    table.size = sizeof(T);
    table.align = alignof(T);
    static const T probe {};
    const auto* base = reinterpret_cast<const char*>(&probe);
    boost::mp11::mp_for_each<ZR::Json::detail::Members<T>>([&](auto member) {
        using M = std::remove_cvref_t<decltype(probe.*member.pointer)>;
        const auto* at = reinterpret_cast<const char*>(&(probe.*member.pointer));
        table.members.push_back({ member.name, KindOf<M>(), static_cast<size_t>(at - base), sizeof(M), alignof(M) });
    });
    const std::string prefix = table.type + ".";
    for (const auto& [key, value] : defaults)
        if (key.starts_with(prefix))
            table.defaults.emplace(key.substr(prefix.size()), value);
    table.make = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    table.read = [](void* record, std::string_view text) { return JsonUtil::FillObject(text, *static_cast<T*>(record), "test"); };
    table.write = [](const void* record) { return JsonUtil::ToJson(*static_cast<const T*>(record)); };
    return table;
}

template <typename... T>
auto Records(const Defaults& defaults = {})
{
    return ::testing::ValuesIn(std::vector<Table> { MakeTable<T>(defaults)... });
}

// "ZRServer::ApiSceneObj" -> "ApiSceneObj", for the test names.
std::string TableName(const ::testing::TestParamInfo<Table>& info);
inline void PrintTo(const Table& table, std::ostream* os) { *os << table.type; }

class RecordsTest : public ::testing::Test {
protected:
    size_t Warnings() const { return log.Count(engine::LogType::Warning); }

    engine::Application app { engine::Clock::Mode::Manual };
    LogCapture log;
};

class EveryRecord : public RecordsTest, public ::testing::WithParamInterface<Table> { };

// The cases of one record or another.
using RecordsCases = RecordsTest;

}

// The checks of every record of a records header's list, as Header/EveryRecord.Check/Record.
#define ZR_RECORD_CHECKS(header, defaults, ...) \
    using RecordChecks::EveryRecord; \
    INSTANTIATE_TEST_SUITE_P(header, EveryRecord, (RecordChecks::Records<__VA_ARGS__>(defaults)), RecordChecks::TableName)
