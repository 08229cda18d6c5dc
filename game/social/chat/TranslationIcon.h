#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "game/social/chat/ITranslator.h"
#include <memory>

// The icon beside a translatable text: hidden when the text cannot be translated, a
// spinning ring while its translation is under way, a tinted glyph while the translation
// shows. The row that owns it handles the tap.
class TranslationIcon final : public engine::Cloneable<TranslationIcon> {
public:
    static constexpr float LOOP_DELAY = 0.5f;
    static constexpr float LOOP_PERIOD = 0.025f;
    // Degrees a step: 180 a second, clockwise.
    static constexpr float LOOP_STEP = -0.025f * 180;
    // A translation refused or never answered gives up after this many seconds.
    static constexpr float TIME_OUT = 10;

    engine::Weak<engine::UISprite> circle;
    engine::Weak<engine::UISprite> ico_state;
    std::shared_ptr<ITranslator> Itranslator;

    // Binds the record; nothing is redrawn.
    void SetData(std::shared_ptr<ITranslator> data) { Itranslator = std::move(data); }
    void RefreshUI();
    void UpdateTranslationState();
    void PlayAnimation();
    void LoopAnimation();
    void TranslationTimeOut();
    void OnClickSelf() { }

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "TranslationIcon"; }
    bool WantsUpdate() const override { return false; }
};
