#pragma once
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string>

// What a channel view passes up to the chat dialog: a line to send under its code, or a
// history page to load.
struct _chatSendVO {
    int32_t CMD { 0 };
    std::string chatMSG;
    std::shared_ptr<engine::SceneObject> target;
};

struct _chatLoadMoreVO {
    int32_t ChatType { 0 };
    int32_t Page { 0 };
    std::shared_ptr<engine::SceneObject> target;
};
