/*
 * Reads a list of names line by line and registers one small texture for each, counting them.
 */
#include "content/resources/BuiltInPictures.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include <memory>
#include <sstream>
#include <string>

int BuiltInPictures::Register()
{
    const auto text = engine::Resources::LoadText(std::string(LIST));
    if (!text)
        return 0;
    std::istringstream lines(*text);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        // getline cuts at "\n" only, so a list with "\r\n" line ends would leave "\r" in each
        // name.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        auto picture = std::make_shared<engine::Texture2D>(SIZE, SIZE);
        picture->SetName(line);
        // Both registrations share one object, so either type leads to the same texture.
        engine::Resources::Register<engine::Texture2D>(line, picture);
        engine::Resources::Register<engine::Texture>(line, picture);
        ++count;
    }
    return count;
}
