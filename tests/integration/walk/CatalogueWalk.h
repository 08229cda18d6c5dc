#pragma once
// The rows of the walk of the request catalogue, one file a feature: each sends one
// entry once with sample arguments fitting the devserver's world; code is the entry's
// code whose reply steps must run. Guest rows run while another kingdom is on view, with
// its guest socket open; last rows end the session and are walked at the very end.
#include "game/catalogue/NetProxy.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace walk {

struct Row {
    std::string name;
    int32_t code { 0 };
    std::function<void(NetProxy&)> call;
    bool guest { false };
    // A row whose reply ends the session (a soft restart): walked after every other.
    bool last { false };
};

inline std::vector<Row>& Rows()
{
    static std::vector<Row> rows;
    return rows;
}

// For a file's rows: static const bool added = walk::Add({ ... });
inline bool Add(std::vector<Row> rows)
{
    for (auto& row : rows)
        Rows().push_back(std::move(row));
    return true;
}

}
