#pragma once

// The chat word filter (WordFilterSystem, content) as the soft restart
// (net/transport/NetRTS) clears it, installed as Service<IWordFilterSystem>.
class IWordFilterSystem {
public:
    virtual ~IWordFilterSystem() = default;
    // Empties the word dictionary.
    virtual void Clear() = 0;
};
