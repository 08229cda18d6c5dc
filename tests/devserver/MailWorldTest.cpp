// The world's mails answered by id: a mail added later is served like the world's own.
#include "tools/devserver/MailWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using devserver::MailWorld;

TEST(MailWorld, AnAddedMailIsServedAmongTheOthersInIdOrderWithItsContentEncoded)
{
    MailWorld mails;
    ASSERT_TRUE(mails.Load(R"([{"id":3,"content_plain":"c"},{"id":1,"content_plain":"a"}])"));
    ASSERT_TRUE(mails.Add(R"({"id":2,"content_plain":"hi"})"));
    EXPECT_EQ(mails.Size(), 3u);
    EXPECT_EQ(mails.MailsFrom(2), R"({"list":[{"id":2,"content":"aGk="},{"id":3,"content":"Yw=="}],"max_id":3})");
    EXPECT_EQ(mails.MailById(2), R"({"message":{"id":2,"content":"aGk="}})");
    ASSERT_TRUE(mails.Add(R"({"id":9,"content":"eA=="})"));
    EXPECT_EQ(mails.MailsFrom(4), R"({"list":[{"id":9,"content":"eA=="}],"max_id":9})");
    // An up-to-date client gets its newest mail again, not an empty list.
    EXPECT_EQ(mails.MailsFrom(9), R"({"list":[{"id":9,"content":"eA=="}],"max_id":9})");
}

// A report's times are written relative to the server clock; they are filled in when the
// mail is sent, so they read as times inside the encoded content.
TEST(MailWorld, AReportsTimesAreFilledInBeforeItsContentIsEncoded)
{
    MailWorld mails;
    ASSERT_TRUE(mails.Load(R"([{"id":4,"content_plain":{"done_time":"{now+40}"}}])"));
    const MailWorld::Resolve resolve = [](const std::string& text) {
        return text == R"({"done_time":"{now+40}"})" ? std::string(R"({"done_time":1040})") : text;
    };
    // {"done_time":1040}
    EXPECT_EQ(mails.MailById(4, resolve), R"({"message":{"id":4,"content":"eyJkb25lX3RpbWUiOjEwNDB9"}})");
    EXPECT_EQ(mails.Reply(MailWorld::REQUEST_MESSAGE, R"({"message_id":0})", resolve),
        R"({"list":[{"id":4,"content":"eyJkb25lX3RpbWUiOjEwNDB9"}],"max_id":4})");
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
