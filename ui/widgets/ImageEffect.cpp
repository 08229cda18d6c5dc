/*
 * Both entry points look a shader up by name and hand it to the texture; when the lookup finds
 * none, the picture keeps the shader it has.
 */
#include "ui/widgets/ImageEffect.h"
#include "engine/render/Shader.h"
#include "engine/ui/UITexture.h"
#include <string>

namespace {

void UseShader(engine::UITexture* texture, std::string_view name)
{
    if (!texture)
        return;
    if (auto shader = engine::Shader::Find(std::string(name)))
        texture->SetShader(std::move(shader));
}

}

void ImageEffect::TurnGray(engine::UITexture* texture) { UseShader(texture, GRAY_SHADER); }

void ImageEffect::TurnNormal(engine::UITexture* texture) { UseShader(texture, NORMAL_SHADER); }
