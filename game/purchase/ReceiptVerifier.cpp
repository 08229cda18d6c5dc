/*
 * Sends a store receipt to the game server and makes sure that a check without a proper answer
 * still ends. Each check waits in a queue, oldest first, until its answer, a notice-only reply or
 * its deadline removes it. The heartbeat watch runs for the deadlines and is stopped when the
 * queue is empty.
 */
#include "game/purchase/ReceiptVerifier.h"
#include "content/tables/ItemTables.h"
#include "core/logging/ZRLog.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "game/catalogue/NetProxy.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NoticeReplies.h"
#include <algorithm>
#include <memory>
#include <utility>

void ReceiptVerifier::VerifyReceipt(const std::string& receipt_data, int32_t iap_id, const std::string& transaction_id,
    std::function<void(const IapGDS*)> verified, std::function<void(int32_t)> refused, std::function<void()> noticeOnly)
{
    // Without a server nothing is queued: noticeOnly runs before this call returns.
    auto net = NetProxy::Instance();
    if (!net) {
        ZRLog::PrintfError("receipt check of pack " + std::to_string(iap_id) + ": no game server, left pending");
        if (noticeOnly)
            noticeOnly();
        return;
    }
    // Queued before the request goes out, so even an answer given during the call finds its check.
    const uint64_t id = ++m_next;
    m_open.push_back({ id, std::move(noticeOnly), engine::Time::TimeSinceStart() + TIME_OUT });
    m_watch.Start([this] { TimeOut(); });
    net->OnPayment(
        receipt_data, iap_id, transaction_id,
        [this, id, verified = std::move(verified)](const IapGDS* row) {
            // Run even when a notice was taken for this check: the server's answer holds.
            Close(id);
            if (verified)
                verified(row);
        },
        [this, id, refused = std::move(refused)](int32_t error_no) {
            Close(id);
            if (refused)
                refused(error_no);
        });
}

// False when a notice or the deadline has already taken the check; both answers ignore that and
// run their callback.
bool ReceiptVerifier::Close(uint64_t id)
{
    auto it = std::find_if(m_open.begin(), m_open.end(), [id](const Check& c) { return c.id == id; });
    if (it == m_open.end())
        return false;
    m_open.erase(it);
    if (m_open.empty())
        m_watch.Stop();
    return true;
}

void ReceiptVerifier::OnNoticeOnly()
{
    if (m_open.empty())
        return;
    // Taken out of the queue before its callback runs, because the callback may start another
    // check.
    auto check = std::move(m_open.front());
    m_open.pop_front();
    if (m_open.empty())
        m_watch.Stop();
    if (check.noticeOnly)
        check.noticeOnly();
}



void ReceiptVerifier::TimeOut()
{
    // Checks open in the order of their deadlines.
    constexpr float tolerance = 1e-3f;
    // A check opened at 10 s is due from 39.999 s.
    while (!m_open.empty() && engine::Time::TimeSinceStart() + tolerance >= m_open.front().deadline) {
        auto check = std::move(m_open.front());
        m_open.pop_front();
        ZRLog::PrintfWarning("receipt check: no answer in " + std::to_string(static_cast<int>(TIME_OUT)) + " s");
        if (check.noticeOnly)
            check.noticeOnly();
    }
    // Looked at after the callbacks, so a check opened by one of them keeps the watch running.
    if (m_open.empty())
        m_watch.Stop();
}

void InstallPurchaseServices()
{
    auto verifier = std::make_shared<ReceiptVerifier>();
    // The listener holds the verifier weakly, so it does not keep it alive.
    NoticeReplies::Listen(NetAPI::SendAPI::VALIDATE_PAYMENT_RECEIPT, [weak = std::weak_ptr<ReceiptVerifier>(verifier)] {
        if (auto v = weak.lock())
            v->OnNoticeOnly();
    });
    Service<IReceiptVerifier>::Install(std::move(verifier));
}
