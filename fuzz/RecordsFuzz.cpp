// The record reader on a few reply records, the first byte choosing which: the login
// chain's, a list of buildings, the jobs with an optional list, maps keyed by text, and a
// map object with floats, pointers and nested records. Whatever was read is written back
// and read again.
#include "fuzz/FuzzTarget.h"
#include "core/json/JsonUtil.h"
#include "net/records/LoginRecords.h"
#include "net/records/MapRecords.h"
#include <cmath>

namespace {
void CheckRead(const auto&) { }
void CheckRead(const ZRServer::ApiSceneObj& obj)
{
    fuzz::Check(std::isfinite(obj.speed_x) && std::isfinite(obj.speed_y), "a float member is a finite number");
}

template <typename T>
void ReadWriteRead(std::string_view text)
{
    T record {};
    JsonUtil::FillObject(text, record, "fuzz");
    CheckRead(record);
    const std::string written = JsonUtil::ToJson(record);
    T again {};
    JsonUtil::FillObject(written, again, "fuzz");
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 5) {
    case 0: ReadWriteRead<ZRServer::ReceiveVerifyLineServerVO>(text); break;
    case 1: ReadWriteRead<ZRServer::ReceiveInitBuildingVO>(text); break;
    case 2: ReadWriteRead<ZRServer::ReceiveInitJobListVO>(text); break;
    case 3: ReadWriteRead<ZRServer::ApiPlayerTroops>(text); break;
    default: ReadWriteRead<ZRServer::ApiSceneObj>(text); break;
    }
    return 0;
}
