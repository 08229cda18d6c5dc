#pragma once
#include "tools/devserver/World.h"
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace devserver {

// What the server received, for tests to look at.
struct Received {
    int32_t no { 0 };
    int32_t cmd { 0 };
    std::string ver;
    std::string body; // the body as JSON text ("null" for the heartbeat)
};

// A loopback stand-in for the line server and one kingdom's game server: WebSocket
// packets at "/websocket" (text, or zlib binary frames when asked), heartbeat replies
// with the server time, replies by acknowledgement number from a small world of JSON
// fixtures, pushes, and plain HTTP GET of the world's files. Faults can be injected.
// Everything runs on one worker thread; the methods are safe from any thread.
class DevServer final {
public:
    struct Settings {
        std::filesystem::path world;  // folder with world.json, requests/, gds/ and http/
        uint16_t port { 0 };          // 0: a free port
        bool log { false };           // print packets to stdout
        WorldSize size { WorldSize::Demo };
    };

    explicit DevServer(Settings settings);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Reads the world and binds 127.0.0.1 and starts serving; false (with the reason in
    // Error(): the world's file and line, or the port) when it cannot.
    bool Start();
    void Stop();
    uint16_t Port() const;
    std::string Error() const;
    std::string WebSocketUrl() const; // ws://127.0.0.1:PORT/websocket
    std::string HttpRoot() const;     // http://127.0.0.1:PORT/

    // The reply body for a command code (a JSON text), replacing the world's (also the
    // logged-in player's, from the world's "game" section, and the feature fixtures of
    // world/requests/, whose replies may be chosen by an argument of the request, and the
    // mails of the world, answered by id: MailWorld).
    void SetReply(int32_t cmd, const std::string& bodyJson);
    // The reply to a signed login request (10000, 11000: the body carries "v"), given only
    // when the signature matches the signing key; a wrong one gets error 403.
    void SetSignedReply(int32_t cmd, const std::string& bodyJson);
    // A failed reply for a command code: succ 0 with this error body.
    void SetError(int32_t cmd, int32_t errorNo, const std::string& message, int32_t errorType = 1);
    void ClearError(int32_t cmd);
    void SetServerTime(int64_t unixSeconds); // 0: the real clock
    // A notice ({"id":..,"type":..,"args":{..}}) carried by every successful reply to cmd.
    void SetNotice(int32_t cmd, const std::string& noticeJson);
    void ClearNotice(int32_t cmd);

    // A mail the world holds from now on (a world mail's JSON, "content_plain" allowed), as
    // the server stores a mail sent to or by the player; false when it does not read or
    // its id is taken. The world answers 13131 and 13135 with it unless a test replaced them.
    bool AddMail(const std::string& mailJson);

    // Pushes (acknowledgement number 0) to every open connection.
    void Push(int32_t cmd, const std::string& bodyJson);

    // Faults.
    void SetSilent(bool silent);              // answer nothing at all (heartbeats included)
    void SetHeartbeatSilent(bool silent);     // answer everything but heartbeats
    void SetBinaryFrames(bool binary);        // send every packet as a zlib binary frame
    void HoldReplies(int32_t cmd);            // keep replies to cmd back until released
    void ReleaseHeld(bool reverseOrder = false);
    void DropReplies(int32_t cmd);            // never answer cmd
    void SendRaw(const std::string& text);    // any text to every open connection (garbage)
    void CloseAll(uint16_t code = 1000, const std::string& reason = "");
    // Answer WebSocket upgrades with HTTP 503 instead of accepting them.
    void SetRefuseConnections(bool refuse);
    // WebSocket upgrade requests seen so far, refused ones included.
    size_t ConnectionAttempts() const;

    // Fault mode: once a connection has passed the signed game-server verification (the
    // login), drops, heartbeat silences, malformed texts, zlib garbage, oversized frames,
    // unknown command numbers, duplicated, out-of-order and slow replies are injected into
    // it every 50 to 250 ms, in rounds of every kind with the drop last, drawn from the seed
    // (each connection its own draw). Applies to
    // connections logged in already too. The injected faults are named in InjectedFaults().
    void StartFaults(uint64_t seed);
    void StopFaults();
    std::vector<std::string> InjectedFaults() const;

    std::vector<Received> ReceivedPackets() const;
    // Codes answered with the generic "{}": the world has no reply of their own.
    std::set<int32_t> GenericReplies() const;
    size_t OpenConnections() const;
    void ClearReceived();

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

}
