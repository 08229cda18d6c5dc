#pragma once
#include "core/services/IContentLayout.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace widgettest {

using engine::SceneObject;
using engine::Vector3;

// A page layout of a given width.
class Layout final : public IContentLayout {
public:
    int32_t width { 1000 };
    int32_t LayoutWidth() const override { return width; }
    int32_t LayoutHeight() const override { return 556; }
};

// Resize-freely labels of font size 20: every narrow glyph is 10 wide, a line 20 high.
inline std::shared_ptr<engine::UILabel> MakeLabel(const std::shared_ptr<SceneObject>& parent, const std::string& name,
    engine::UILabel::Overflow overflow = engine::UILabel::Overflow::ResizeFreely)
{
    auto label = SceneObject::Create(name, parent)->AddComponent<engine::UILabel>();
    label->SetFontSize(20);
    label->SetOverflow(overflow);
    return label;
}

// The manual clock at 0.02 s a frame, past its first frame (which has no length), and a
// root for the scene.
struct WidgetFixture : ::testing::Test {
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<SceneObject> root = SceneObject::Create("root");

    void SetUp() override
    {
        app.GetClock().SetFrameLength(0.02);
        app.Step();
    }
    // Frames until the clock has moved on by seconds.
    void Run(double seconds)
    {
        const double end = app.GetClock().TimeExact() + seconds - 1e-9;
        while (app.GetClock().TimeExact() < end)
            app.Step();
    }
    void TearDown() override { SceneObject::DestroyImmediate(root); }
};

}
