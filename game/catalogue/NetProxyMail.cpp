// Mail: the sync of the mailbox, one mail, sending a mail or a gift, marking mail read,
// collecting a mail's rewards and answering an alliance invitation received by mail.
#include "core/logging/ZRLog.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/social/chat/ChatConstants.h"
#include "game/catalogue/NetSteps.h"
#include "game/social/mail/MessageProxy.h"
#include "net/records/InitRecords.h"
#include "net/records/MailRecords.h"
#include "net/records/ServerResponseVO.h"
#include "net/transport/NetRTS.h"
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// The mails show the sender's alliance tag after this marker.
constexpr std::string_view TAG_MARKER = "{#&tag&#}";

void RequestMessages()
{
    if (auto mailbox = MessageProxy::Instance())
        mailbox->RequestMessages();
}

void RequestMessagesOnUpdate(const ApiUpdateMessage&) { RequestMessages(); }

// 13130: the reply's channel_max is not read.
void StartSync(const ReceiveMessageMaxID&, NetCall<ReceiveMessageMaxID>&) { RequestMessages(); }

// 13132: the caller's choice, kept with the request.
void ToastSent(const ReceiveSendMessageVO&, NetCall<ReceiveSendMessageVO>& call)
{
    if (const bool* hasToaster = call.LocalAs<bool>(); hasToaster && *hasToaster)
        Apply::Toast("toaster.sendmessage.succ", "common_tanhao");
}

void BackWithMail(const SingleMessageVO& reply, NetCall<SingleMessageVO>& call)
{
    if (!reply.message) {
        call.Skipped("message");
        return;
    }
    auto mailbox = MessageProxy::Instance();
    if (!mailbox)
        return;
    // A type without a record class is shown nowhere: the caller gets nothing.
    if (auto mail = mailbox->GenerateData(*reply.message))
        call.BackWith(std::move(mail));
    else
        ZRLog::PrintfWarning("mail " + std::to_string(reply.message->id) + " is of type " + std::to_string(reply.message->type) + ", which has no record");
}

const NetEntry<ReceiveMessageMaxID> REQUEST_MESSAGE_MAX_ID { {
    .code = SendAPI::REQUEST_MESSAGE_MAX_ID, .road = NetRoad::Send },
    { StartSync } };

const NetEntry<ReceiveMessageVO> REQUEST_MESSAGE { {
    .code = SendAPI::REQUEST_MESSAGE, .road = NetRoad::Send,
    .keys = { K::Int64("message_id"), K::Fixed("channel", -1) } },
    { CallBack() } };

// "message_id" is the caller's id text, as a JSON string.
const NetEntry<SingleMessageVO> GET_MESSAGE_BY_ID { {
    .code = SendAPI::ZPROTO_MESSAGE_GET_MESSAGE_BY_ID, .road = NetRoad::Send,
    .keys = { K::JsonString("message_id") } },
    { BackWithMail } };

const NetEntry<ReceiveSendMessageVO> SEND_MESSAGE { {
    .code = SendAPI::SEND_MESSAGE, .road = NetRoad::Send,
    .keys = { K::Int32("to_id"), K::FixedText("title", "o"), K::Text("content") },
    .busy = NetBusy::Caller },
    { Part(&ReceiveSendMessageVO::update_message, &RequestMessagesOnUpdate), ToastSent } };

const NetEntry<ReceiveSendGiftVO> SEND_GIFT { {
    .code = SendAPI::SEND_GIFT, .road = NetRoad::Send,
    .keys = { K::Int32("to_player"), K::Int32("item_id"), K::Int32("item_count") } },
    { CallBack(), ChangeItems(&ReceiveSendGiftVO::inventory) } };

// The reply is not read.
const NetEntry<ServerResponseVO> MESSAGE_READ { {
    .code = SendAPI::MESSAGE_READ, .road = NetRoad::Send,
    .keys = { K::Array("message_list"), K::Array("group"), K::Int32("set_status"), K::Fixed("channel", 0) } },
    {} };

const NetEntry<ReceiveInitItemVO> MESSAGE_COLLECT_REWARD { {
    .code = SendAPI::MESSAGE_COLLECT_REWARD, .road = NetRoad::Send,
    .keys = { K::Int64("message_id"), K::Fixed("channel_id", 0) } },
    { Part(&ReceiveInitItemVO::inventory, &Apply::ChangeItems), CallBack() } };

const NetEntry<AllianceAcceptResponseVO> ALLIANCE_INVITE_REPLY { {
    .code = SendAPI::ALLIANCE_INVITE_REPLY, .road = NetRoad::Send,
    .keys = { K::Int64("invite_id"), K::Int32("status"), K::Int64("message_id") } },
    { SeedConfig(&AllianceAcceptResponseVO::player_config), CallBackWith(&AllianceAcceptResponseVO::alliance_invite) } };

// The text as sent: with the player's alliance tag behind the marker when he has one.
std::string Tagged(const std::string& content)
{
    auto alliance = AllianceProxy::Instance();
    if (!alliance || !alliance->HasAlliance() || !alliance->alliance)
        return content;
    return content + std::string(TAG_MARKER) + alliance->alliance->tag.Raw();
}

}

void NetProxy::InitMessageMaxId()
{
    // An error is left to the standard handling, unless it is of type 1.
    NetCall(REQUEST_MESSAGE_MAX_ID).Args().OnError([](const Error&) { }).Send();
}

void NetProxy::OnRequestMessage(int64_t maxId, std::function<void(const ReceiveMessageVO&)> callback, ErrorCallback error)
{
    NetCall(REQUEST_MESSAGE).Args(maxId).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::OnRequestSingleMessage(const std::string& messageId, std::function<void(const std::shared_ptr<ZRClient::MessageContentVO>&)> callback)
{
    NetCall(GET_MESSAGE_BY_ID).Args(messageId).CallbackWith<ZRClient::MessageContentPtr>(std::move(callback)).Send();
}

void NetProxy::OnSendMessage(int32_t playerid, const std::string& content, bool hasToaster, Indicator vo)
{
    NetCall(SEND_MESSAGE).Args(playerid, Tagged(ChatConstants::WithoutMarkers(content))).Local(hasToaster).Busy(std::move(vo)).Send();
}

void NetProxy::OnSendGiftMessage(int32_t to_player, int32_t item_id, int32_t item_count, std::function<void()> callback)
{
    NetCall(SEND_GIFT).Args(to_player, item_id, item_count).Callback(std::move(callback)).Send();
}

void NetProxy::OnReadMessage(const std::vector<int64_t>& messageIds, const std::vector<int64_t>& types, int32_t set_status)
{
    NetCall(MESSAGE_READ).Args(messageIds, types, set_status).Send();
}

void NetProxy::OnCollectMessageRewards(int64_t messageId, std::function<void()> callback, std::function<void()> error)
{
    // The server's reason first, then the caller; the standard handling follows unless
    // the error is of type 1.
    NetCall(MESSAGE_COLLECT_REWARD)
        .Args(messageId)
        .Callback(std::move(callback))
        .OnError([error = std::move(error)](const Error& e) {
            NetRTS::HandleSvrCode(e.error_no, e.errStr());
            NetRequest::Call(error);
        })
        .Send();
}

void NetProxy::OnReplyInviteMessage(int64_t invite_id, int32_t status, int64_t message_id, std::function<void(int32_t)> callback)
{
    std::function<void(const ApiReplyAllianceInviteVO&)> withStatus;
    if (callback)
        withStatus = [callback = std::move(callback)](const ApiReplyAllianceInviteVO& invite) { callback(invite.status); };
    NetCall(ALLIANCE_INVITE_REPLY).Args(invite_id, status, message_id).CallbackWith(std::move(withStatus)).Send();
}
