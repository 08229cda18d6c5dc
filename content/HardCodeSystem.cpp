/*
 * Loads the built-in texts into a map of language, key and text when the single instance is first
 * asked for, and answers each lookup from that map. A missing language or key is no error: the
 * caller gets the key marked with @@.
 */
#include "content/HardCodeSystem.h"
#include "content/I18n.h"
#include "core/json/JsonUtil.h"
#include "core/logging/ZRLog.h"
#include "engine/Resources.h"

namespace {
std::unique_ptr<HardCodeSystem>& Slot()
{
    static std::unique_ptr<HardCodeSystem> instance;
    return instance;
}

std::string Missing(std::string_view key)
{
    return "@@" + std::string(key);
}
}

HardCodeSystem::HardCodeSystem(Token)
{
    const std::string path(RESOURCE);
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        ZRLog::PrintfError("HardCodeSystem: no built-in texts " + path);
        // The instance stays, with an empty map, and the resource is not tried again until
        // ResetForTests, so each lookup gives the marked key, such as @@loading for loading.
        return;
    }
    // What could be read stays usable even when a part of the file is malformed.
    JsonUtil::FillObject(*text, m_stringDic, path);
}

HardCodeSystem& HardCodeSystem::instance()
{
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<HardCodeSystem>(Token {});
    return *slot;
}

void HardCodeSystem::ResetForTests()
{
    Slot().reset();
}

std::string HardCodeSystem::GetTranslation(std::string_view lang, std::string_view Key) const
{
    auto language = m_stringDic.find(lang);
    if (language == m_stringDic.end())
        return Missing(Key);
    auto text = language->second.find(Key);
    if (text == language->second.end())
        return Missing(Key);
    return text->second;
}

std::string HardCodeSystem::GetTranslation(std::string_view Key) const
{
    return GetTranslation(ZR::I18N::I18n::lang, Key);
}
