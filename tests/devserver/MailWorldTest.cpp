// The world's mails answered by id: a mail added later is served like the world's own.
#include "tools/devserver/MailWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using devserver::MailWorld;

TEST(MailWorld, AnAddedMailIsServedAboveTheOthersInIdOrderWithItsContentEncoded)
{
    MailWorld mails;
    ASSERT_TRUE(mails.Load(R"([{"id":3,"content_plain":"c"},{"id":1,"content_plain":"a"}])"));
    ASSERT_TRUE(mails.Add(R"({"id":2,"content_plain":"hi"})"));
    EXPECT_EQ(mails.Size(), 3u);
    EXPECT_EQ(mails.MailsAbove(1), R"({"list":[{"id":2,"content":"aGk="},{"id":3,"content":"Yw=="}],"max_id":3})");
    EXPECT_EQ(mails.MailById(2), R"({"message":{"id":2,"content":"aGk="}})");
    ASSERT_TRUE(mails.Add(R"({"id":9,"content":"eA=="})"));
    EXPECT_EQ(mails.MailsAbove(3), R"({"list":[{"id":9,"content":"eA=="}],"max_id":9})");
}

TEST(MailWorld, AMailWithoutAWholeIdOrWithATakenOneIsRefusedAndNothingChanges)
{
    MailWorld mails;
    ASSERT_TRUE(mails.Load(R"([{"id":1}])"));
    for (const char* bad : { R"({"id":1})", R"({"id":"2"})", R"({"id":2.5})", R"([{"id":2}])", "not json", R"({"content":"x"})" }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(mails.Add(bad));
        EXPECT_EQ(mails.Size(), 1u);
    }
}

}
