/*
 * Builds a page from two components on the given root: a ReportLayout and a local content class
 * that asks for no updates.
 */
#include "game/social/EmptyContent.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ZRContent.h"

namespace {
class EmptyContent final : public engine::Cloneable<EmptyContent, ZRContent> {
public:
    std::string_view TypeName() const override { return "EmptyContent"; }
    bool WantsUpdate() const override { return false; }
};
}

void BuildEmptyContent(const std::shared_ptr<engine::SceneObject>& root)
{
    root->AddComponent<EmptyContent>();
    root->AddComponent<ReportLayout>();
}
