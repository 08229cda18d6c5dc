/*
 * Titles the mailbox window's header, doing nothing when the window or its header is missing, and
 * remaps the window reference.
 */
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "engine/ReferenceMap.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"

void BaseMessageContentTemplate::SetTitle(const std::string& text)
{
    auto w = window.Get();
    auto head = w ? w->head.Get() : nullptr;
    if (head)
        head->setTitle(text);
}

void BaseMessageContentTemplate::RemapReferences(const engine::ReferenceMap& map) { map.Remap(window); }
