#include "ui/frame/TemplateParts.h"

namespace TemplateParts {

namespace {
constexpr int LABEL_FONT_SIZE = 24;
}

Obj Child(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto o = engine::SceneObject::Create(name, parent);
    o->SetLocalPosition(at);
    return o;
}

std::shared_ptr<engine::UILabel> Label(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto label = Child(parent, name, at)->AddComponent<engine::UILabel>();
    label->SetFontSize(LABEL_FONT_SIZE);
    label->SetOverflow(engine::UILabel::Overflow::ResizeFreely);
    return label;
}

std::shared_ptr<engine::UITexture> Picture(const Obj& parent, const std::string& name, engine::Vector3 at, int size)
{
    auto picture = Child(parent, name, at)->AddComponent<engine::UITexture>();
    picture->SetDimensions(size, size);
    return picture;
}

} // namespace TemplateParts
