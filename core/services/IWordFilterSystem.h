#pragma once

// What the lower layers call of the chat word filter (WordFilterSystem, subsystem 3),
// installed as Service<IWordFilterSystem>.
class IWordFilterSystem {
public:
    virtual ~IWordFilterSystem() = default;
    // Empties the word dictionary.
    virtual void Clear() = 0;
};
