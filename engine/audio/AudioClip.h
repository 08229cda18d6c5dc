#pragma once
#include <string>

namespace engine {

// A sound by name and length in seconds; headless, nothing is decoded or heard.
class AudioClip final {
public:
    AudioClip(std::string name, float length) : m_name(std::move(name)), m_length(length < 0 ? 0 : length) { }
    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }

private:
    std::string m_name;
    float m_length;
};

}
