#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace devserver {

// The first-time tutorial's progress as a game server keeps it for each account: the step
// last saved (13108) and the completion (13107, step 100), written into the player
// configuration of the account's later replies, so that its next login finds it.
class FteRecord final {
public:
    static constexpr int32_t PLAYER_CONFIG = 13001;
    static constexpr int32_t SAVE_FTE_COMPLETE = 13107;
    static constexpr int32_t SAVE_FTE_STEP = 13108;
    static constexpr int32_t COMPLETE = 100;

    // Remembers what a request of the account saves; other requests, and a step that is no
    // number from 0 to 100, change nothing.
    void Note(int32_t userId, int32_t cmd, const std::string& requestBody);
    // The reply (a JSON text) with the account's remembered step in its player
    // configuration, or as it is when nothing is remembered or the reply is no object.
    std::string Apply(int32_t userId, int32_t cmd, std::string reply) const;

private:
    std::map<int32_t, int32_t> m_steps;
};

}
