/*
 * Adds rows for reading, sending and answering mail and for collecting what is attached to it.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "game/social/mail/MessageContentVO.h"
#include "net/records/MailRecords.h"

namespace {

// Message 2 is used for the single fetch, for marking as read and for the rewards. The single
// fetch takes the id as text, "2", while the other two take it as a number.
[[maybe_unused]] const bool added = walk::Add({
    { "InitMessageMaxId", 13130, [](NetProxy& n) { n.InitMessageMaxId(); } },
    { "OnRequestMessage", 13131, [](NetProxy& n) { n.OnRequestMessage(0, [](const ZRServer::ReceiveMessageVO&) { }); } },
    { "OnRequestSingleMessage", 13135, [](NetProxy& n) { n.OnRequestSingleMessage("2", [](const ZRClient::MessageContentPtr&) { }); } },
    { "OnSendMessage", 13132, [](NetProxy& n) { n.OnSendMessage(1002, "hi", true); } },
    { "OnSendGiftMessage", 13139, [](NetProxy& n) { n.OnSendGiftMessage(1002, 4002, 1, [] { }); } },
    { "OnReadMessage", 13136, [](NetProxy& n) { n.OnReadMessage({ 2 }, { 1 }, 2); } },
    { "OnCollectMessageRewards", 13134, [](NetProxy& n) { n.OnCollectMessageRewards(2, [] { }); } },
    { "OnReplyInviteMessage", 16031, [](NetProxy& n) { n.OnReplyInviteMessage(9001, 2, 3, [](int32_t) { }); } },
});

}
