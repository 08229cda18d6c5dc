#pragma once
#include <cstdint>

// A map object its cell can lift (state 1) and lower (state 0).
class IMoveObj {
public:
    virtual ~IMoveObj() = default;
    virtual void Move(int32_t state, float time, float height) = 0;
};
