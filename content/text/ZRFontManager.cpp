/*
 * Builds the font template once on a temporary object and keeps its three fonts in static members.
 * The getters go through EnsureSetUp, which runs Setup while s_setUp is false. Setup loads the
 * template, builds it, adjusts the fonts and only then publishes them, so a failure on the way is
 * logged and leaves the static members as they were. The flag has no lock around it.
 */
#include "content/text/ZRFontManager.h"
#include "core/logging/ZRLog.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/UIFont.h"
#include <exception>
#include <string>

namespace {

// Changes the font's existing material in place, so whatever shares that material sees the new
// shader; a font without one gets a new material. A null font is skipped, since a template may
// leave a field unset.
void SetShader(const std::shared_ptr<engine::UIFont>& font, std::string_view shaderName)
{
    if (!font)
        return;
    auto shader = engine::Shader::Find(std::string(shaderName));
    if (auto material = font->FontMaterial())
        material->SetShader(std::move(shader));
    else
        font->SetFontMaterial(std::make_shared<engine::Material>(std::move(shader)));
}

}

std::shared_ptr<engine::UIFont> ZRFontManager::staticFont()
{
    EnsureSetUp();
    return _staticFont;
}

std::shared_ptr<engine::UIFont> ZRFontManager::dynamicFont()
{
    EnsureSetUp();
    return _dynamicFont;
}

std::shared_ptr<engine::UIFont> ZRFontManager::arabicFont()
{
    EnsureSetUp();
    return _arabicFont;
}

void ZRFontManager::EnsureSetUp()
{
    // Once, even when the template is missing: the fonts are built in, so a later read
    // would find nothing more and only log again.
    if (!s_setUp)
        Setup();
}

void ZRFontManager::Setup()
{
    // Set before any work, so a failed attempt counts as done, and a font read from inside the
    // template's builder does not start Setup again.
    s_setUp = true;
    const std::string path(TEMPLATE_PATH);
    auto tmpl = engine::Resources::LoadTemplate(path);
    if (!tmpl || !tmpl->build) {
        ZRLog::PrintfError("ZRFontManager: no font template at " + path);
        return;
    }
    // Read as the template stands, without placing it in a scene: an inactive holder
    // wakes nothing up.
    auto holder = std::make_shared<engine::SceneObject>(engine::SceneObject::Key {}, tmpl->name);
    holder->SetActive(false);
    try {
        tmpl->build(holder);
    } catch (const std::exception& e) {
        ZRLog::PrintfError("ZRFontManager: the font template at " + path + " failed: " + e.what());
        return;
    }
    auto manager = holder->GetComponent<ZRFontManager>();
    if (!manager) {
        ZRLog::PrintfError("ZRFontManager: the font template at " + path + " has no ZRFontManager");
        return;
    }
    // Applied whatever the template chose, so the fallback font and its size are decided by the
    // constants here.
    if (manager->insDynamicFont) {
        manager->insDynamicFont->SetDynamicFont(std::string(FALLBACK_FONT));
        manager->insDynamicFont->SetDefaultSize(DYNAMIC_FONT_SIZE);
    }
    SetShader(manager->insStaticFont, BITMAP_SHADER);
    SetShader(manager->insArabicFont, BITMAP_SHADER);
    SetShader(manager->insDynamicFont, DYNAMIC_SHADER);
    // The holder goes away when this method returns; these shared pointers keep the fonts alive
    // beyond it.
    _staticFont = manager->insStaticFont;
    _dynamicFont = manager->insDynamicFont;
    _arabicFont = manager->insArabicFont;
}

void ZRFontManager::ResetForTests()
{
    // Labels that already hold a font keep it; only the manager's own references go.
    _staticFont.reset();
    _dynamicFont.reset();
    _arabicFont.reset();
    s_setUp = false;
}
