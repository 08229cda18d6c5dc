#include "content/GDSManager.h"
#include "core/ZRLog.h"
#include "engine/Resources.h"

GDSManager::GDSManager() : Proxy(NAME) { }

std::shared_ptr<GDSManager> GDSManager::Instance()
{
    return FindRegistered<GDSManager>(NAME);
}

std::optional<std::string> GDSManager::GetGDS(std::string_view gds)
{
    if (auto it = m_texts.find(gds); it != m_texts.end())
        return it->second;
    if (auto text = engine::Resources::LoadText("GDS/" + std::string(gds)))
        return text;
    ZRLog::Printf("GDS: " + std::string(gds) + " not find!");
    return std::nullopt;
}

void GDSManager::SetGDSText(std::string_view gds, std::string text)
{
    m_texts.insert_or_assign(std::string(gds), std::move(text));
}

void GDSManager::Fail(std::string_view gds, const csv::Error& error)
{
    std::string message = "GDS: " + std::string(gds) + " " + error.Text();
    ZRLog::PrintfError(message);
    throw GDSError(message);
}
