/*
 * Adds rows for reading chat, sending to the three channels and translating a line. Each send row
 * passes its channel's code as the first argument, so 12001, 12002 and 12004 appear both as the
 * row's code and in the call.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "game/catalogue/WebTranslation.h"
#include "net/records/ChatRecords.h"
#include <cstdlib>
#include <string>

namespace {

// The web translation at a closed loopback port: the text goes to the game server.
void TranslateThroughTheFallBack(NetProxy& n)
{
    // setenv and unsetenv need a null-terminated name, which the std::string guarantees.
    const std::string variable(WebTranslation::ENVIRONMENT);
    setenv(variable.c_str(), "http://127.0.0.1:1", 1);
    n.OnTranslation("hello", "de", "en", "line-7", 1, [](const ZRServer::TranslationServerVO&) { });
    // The address must be read before OnTranslation returns, as later rows no longer find it.
    unsetenv(variable.c_str());
}

[[maybe_unused]] const bool added = walk::Add({
    { "OnGetChatList", 12010, [](NetProxy& n) { n.OnGetChatList(1, 1); } },
    { "OnGetChatCache", 12010, [](NetProxy& n) { n.OnGetChatCache(-1); } },
    { "OnSendChatMessage kingdom", 12001, [](NetProxy& n) { n.OnSendChatMessage(12001, "hi", nullptr, [] { }); } },
    { "OnSendChatMessage alliance", 12002, [](NetProxy& n) { n.OnSendChatMessage(12002, "hi", nullptr, [] { }); } },
    { "OnSendChatMessage cross", 12004, [](NetProxy& n) { n.OnSendChatMessage(12004, "hi", nullptr, [] { }); } },
    { "OnTranslation", 12100, TranslateThroughTheFallBack },
});

}
