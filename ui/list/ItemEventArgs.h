#pragma once
#include <any>

// The argument record of a row event: what was acted on and how many.
struct ItemEventArgs {
    std::any body;
    int quantity { 1 };
};
