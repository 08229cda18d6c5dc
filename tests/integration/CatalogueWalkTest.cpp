// The walk of the request catalogue: after the login chain against the devserver, with the
// real models registered, every entry of the table is sent once with sample arguments
// (walk/<Feature>Walk.cpp) and must get a reply of its own, decode it, run its reply
// steps and raise no error.
#include "tests/integration/ClientFixture.h"
#include "tests/integration/walk/CatalogueWalk.h"
#include "app/startup/StartUp.h"
#include "content/ContentServices.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Mediator.h"
#include "core/mvc/ZRSystemNotification.h"
#include "core/records/ZRGameVO.h"
#include "engine/Log.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/ServerProxy.h"
#include "net/transport/NetErrorNotication.h"
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Errors the walk must not raise: network errors (the error alerts come from them) and
// failures of a reply handler.
class Errors final : public ZR::MVC::Mediator {
public:
    Errors() : Mediator("WalkErrors") { }
    std::vector<std::string> seen;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return {
            { NetErrorNotication::NET_ERROR, [this](const ZR::MVC::NotificationPtr& n) { seen.push_back(std::string(n->Name())); } },
            { ZRSystemNotification::SYSTEM_ERROR_MSG,
                [this](const ZR::MVC::NotificationPtr& n) {
                    auto e = std::dynamic_pointer_cast<ZRSystemNotification>(n);
                    seen.push_back("SYSTEM_ERROR_MSG " + (e ? e->err : std::string()));
                } },
        };
    }
};

class CatalogueWalkTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        NetAPI::URL_WS = "ws://";
        NetAPI::LINE_SERVER = server.WebSocketUrl();
        app.GetClock().SetFrameLength(0);
        InstallContentServices();
        server.SetServerTime(1767000000);
        m_log = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType) {
            if (m.find("ZRNet: cannot read") != std::string::npos)
                decodeProblems.push_back(m);
        });
        NetEntries::onHandled = [this](const NetEntryInfo& entry) {
            ++handledCodes[entry.code];
            handledEntries.insert(&entry);
        };
    }
    void TearDown() override
    {
        NetEntries::onHandled = nullptr;
        engine::Log::Remove(m_log);
        ZRGameVO::CurrentKid = ZRGameVO::kid;
        ClientFixture::TearDown();
    }

    void LogIn()
    {
        StartUp();
        ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
        // The main scene's first requests are answered before the walk starts.
        ASSERT_TRUE(Pump([&] { return handledCodes[16094] >= 1; }));
        ZR::MVC::Facade::Instance().RegisterMediator(errors);
    }

    void Walk(bool guest)
    {
        for (const auto& row : walk::Rows()) {
            if (row.guest != guest || row.last)
                continue;
            SCOPED_TRACE(row.name);
            auto net = NetProxy::Instance();
            ASSERT_NE(net, nullptr);
            const int before = handledCodes[row.code];
            const size_t decoded = decodeProblems.size(), failed = errors->seen.size();
            row.call(*net);
            EXPECT_TRUE(Pump([&] { return handledCodes[row.code] > before; })) << row.name << ": the reply steps of " << row.code << " did not run";
            app.StepFrames(2);
            EXPECT_EQ(decodeProblems.size(), decoded) << (decodeProblems.empty() ? "" : decodeProblems.back());
            EXPECT_EQ(errors->seen.size(), failed) << (errors->seen.empty() ? "" : errors->seen.back());
        }
    }

    std::map<int32_t, int> handledCodes;
    std::set<const NetEntryInfo*> handledEntries;
    std::vector<std::string> decodeProblems;
    std::shared_ptr<Errors> errors { std::make_shared<Errors>() };

private:
    engine::Log::Id m_log { 0 };
};

TEST_F(CatalogueWalkTest, EveryEntryGetsAReplyOfItsOwnThatItsStepsApplyWithoutAnError)
{
    LogIn();
    Walk(false);

    // Another kingdom on view: the throne reads go to its guest socket.
    auto kingdoms = ServerProxy::Instance();
    ASSERT_NE(kingdoms, nullptr);
    bool entered = false;
    kingdoms->EnterKingDom(2, [&](const ServerProxy::ServerPtr&) { entered = true; });
    ASSERT_TRUE(Pump([&] { return entered; }));
    ZRGameVO::CurrentKid = 2;
    Walk(true);
    ZRGameVO::CurrentKid = ZRGameVO::kid;

    // The rows that restart the game: their steps run, then the session is gone.
    for (const auto& row : walk::Rows()) {
        if (!row.last)
            continue;
        SCOPED_TRACE(row.name);
        auto net = NetProxy::Instance();
        ASSERT_NE(net, nullptr);
        const int before = handledCodes[row.code];
        row.call(*net);
        EXPECT_TRUE(Pump([&] { return handledCodes[row.code] > before; })) << row.name << ": the reply steps of " << row.code << " did not run";
    }

    std::set<int32_t> codes;
    for (const NetEntryInfo* entry : NetEntries::All()) {
        codes.insert(entry->code);
        EXPECT_TRUE(handledEntries.count(entry)) << "entry of " << entry->code << " not walked";
    }
    for (int32_t code : server.GenericReplies())
        EXPECT_FALSE(codes.count(code)) << code << " got only the generic {}";
    EXPECT_TRUE(decodeProblems.empty());
}

}
