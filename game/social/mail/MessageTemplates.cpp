/*
 * Registers each builder under the path PathOf makes, the template root followed by the type's own
 * path, so a lookup through PathOf matches.
 */
#include "game/social/mail/MessageTemplates.h"
#include "engine/Resources.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageList.h"

std::string MessageTemplates::PathOf(int64_t type) { return std::string(MessageList::TEMPLATE_ROOT) + std::string(MessageContentType::TemplatePath(type)); }

void MessageTemplates::Register(std::span<const Template> templates)
{
    for (const auto& [type, build] : templates)
        engine::Resources::RegisterTemplate(PathOf(type), build);
}
