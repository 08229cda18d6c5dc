/*
 * Opens the game-server socket to the test server before each test and waits until the open
 * callback has run.
 */
#pragma once
#include "tests/support/NetTestSupport.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRNet.h"
#include <map>
#include <string>

namespace nettest {

// NetFixture with the game-server socket open to the devserver, as after the login.
class GameServerFixture : public NetFixture {
protected:
    void SetUp() override
    {
        NetFixture::SetUp();
        m_gameServer = NetAPI::GAME_SERVER;
        NetAPI::GAME_SERVER = Url();
        bool opened = false;
        ZR::Net::ZRNet::Instance().Open<std::map<std::string, std::string>>(NetAPI::GAME_SERVER, [&](const auto&) { opened = true; });
        ASSERT_TRUE(Pump([&] { return opened; }));
    }
    void TearDown() override
    {
        // The base fixture winds down first, while GAME_SERVER still names the test's address;
        // only then does the saved address return.
        NetFixture::TearDown();
        NetAPI::GAME_SERVER = m_gameServer;
    }

private:
    std::string m_gameServer;
};

}
