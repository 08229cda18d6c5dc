#pragma once
#include "engine/SceneObject.h"
#include <memory>

class PrivateTemplate;

// The built-in template of a private conversation ("Prefabs/UI/Message/PrivateTemplate").
class PrivateTemplates final {
public:
    using Obj = std::shared_ptr<engine::SceneObject>;
    static constexpr float CLIP_WIDTH = 960;
    static constexpr float CLIP_HEIGHT = 420;

    // The conversation under root: the bubble list, the row templates of both sides and the
    // paging footer (hidden), the reply field, its send and emoji buttons, the emoji picker
    // (hidden), and its mediator's registration.
    static std::shared_ptr<PrivateTemplate> Build(const Obj& root);
    static void Register();
};
