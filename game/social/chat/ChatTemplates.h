#pragma once

// The chat feature's built-in templates: the broadcast banner.
struct ChatTemplates final {
    static void Register();
};
