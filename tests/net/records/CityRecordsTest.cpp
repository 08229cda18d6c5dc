#include "net/records/CityRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

using namespace ZRServer;
using RecordChecks::RecordsCases;

ZR_RECORD_CHECKS(CityRecords, {}, ZR_CITY_RECORDS);

TEST_F(RecordsCases, ABuffCloneIsEqualButSeparate)
{
    auto buff = JsonUtil::ToObject<ApiBuffVO>(R"({"buff_id":4294967296,"type":15,"sub_type":2,"start_time":10,"end_time":20,"status":1})");
    ASSERT_TRUE(buff);
    auto copy = buff->clone();
    EXPECT_EQ(JsonUtil::ToJson(*copy), JsonUtil::ToJson(*buff));
    copy->status = 0;
    EXPECT_EQ(buff->status, 1);
}

}
