#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}
namespace ZRClient {
class ReportContent;
class TransportContent;
}
class ReportResourceItem;

// The resources of a battle report (looted, or lost by a defender) or of a resource help:
// four lines, stone and ore only once the city shows them, in a red or green frame.
class ResourceReport final : public engine::Cloneable<ResourceReport> {
public:
    static constexpr int LOW_HEIGHT = 127;
    static constexpr int HIGH_HEIGHT = 177;
    // The title's tab reaches past the text.
    static constexpr int TAB_EXTRA = 68;
    static constexpr std::string_view GRADIENT_CHILD = "title_gradient";

    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::SceneObject> content;
    engine::Weak<ReportResourceItem> wood, food, stone, ore;
    engine::Weak<engine::UISprite> bg, bgTab, border, bgBorder;
    std::shared_ptr<const ZRClient::ReportContent> report;

    void SetData(const std::shared_ptr<const ZRClient::ReportContent>& report);
    void SetData(const ZRClient::TransportContent& transport);
    void setTitleGradient(bool isGreen);
    void Layout();
    // The colour code of the reader's side and, from 1 up, its sign.
    std::string GetPrefix(int32_t num) const;

    std::string_view TypeName() const override { return "ResourceReport"; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    void Style(bool green);
};
