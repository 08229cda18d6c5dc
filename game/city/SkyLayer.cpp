/*
 * Chooses the day's weather and shows it by switching scene objects on and off. playParticles
 * schedules playWeather, which draws a weather or restores the stored one and hands it to Apply,
 * where at most one kind is started. The repeating updateElectricity is scheduled whatever the
 * weather, but works only while the electricity object is active, laying out bolts and flashes
 * afresh on each pass.
 */
#include "game/city/SkyLayer.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/ReferenceMap.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include <chrono>

namespace {

void Shown(const engine::Weak<engine::ParticleSystem>& system, bool on)
{
    if (auto s = system.Get(); s && s->Object())
        s->Object()->SetActive(on);
}

int32_t LocalDayOfMonth()
{
    const auto local = std::chrono::floor<std::chrono::days>(engine::Time::LocalNow());
    return static_cast<int32_t>(static_cast<unsigned>(std::chrono::year_month_day(local).day()));
}

}

const engine::MethodTable& SkyLayer::Methods() const
{
    // Invoke and InvokeRepeating in playParticles use these same names, so a rename must cover
    // both places.
    static const engine::MethodTable table = engine::MethodTable::Of<SkyLayer>(
        Component::Methods(), { { "playWeather", &SkyLayer::playWeather }, { "updateElectricity", &SkyLayer::updateElectricity } });
    return table;
}

// Nothing shows until playWeather has chosen.
void SkyLayer::Awake() { stopAll(); }

void SkyLayer::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(snow);
    map.Remap(rain);
    map.Remap(electricity);
    for (auto& bolt : electricityBolts)
        map.Remap(bolt);
    for (auto& flash : electricityMeshs)
        map.Remap(flash);
}

std::string SkyLayer::DayKey(int32_t day) { return std::string(WEATHER_PREFS_KEY) + std::to_string(day); }

void SkyLayer::playParticles()
{
    CancelInvoke();
    Invoke("playWeather", WEATHER_DELAY);
    // The first pass comes at 3.13, after the weather is applied at 1.36, so the storm object is
    // already on or off by then.
    InvokeRepeating("updateElectricity", ELECTRICITY_DELAY, ELECTRICITY_PERIOD);
}

void SkyLayer::setColor(float m, engine::Color color)
{
    // m is a divisor, so zero or less leaves the colours untouched. The night tint with m at its
    // blue, about 0.757, becomes red 0.648 and blue 1.
    if (m <= 0)
        return;
    for (const auto& weak : { snow, rain })
        if (auto system = weak.Get()) {
            const float alpha = system->StartColor().a;
            system->SetStartColor({ color.r / m, color.g / m, color.b / m, alpha });
        }
}

void SkyLayer::stopAll()
{
    stopSnow();
    stopRain();
    stopElectricity();
}

void SkyLayer::playSnow() { Shown(snow, true); }
void SkyLayer::playRain() { Shown(rain, true); }
void SkyLayer::stopSnow() { Shown(snow, false); }
void SkyLayer::stopRain() { Shown(rain, false); }

void SkyLayer::playElectricity()
{
    if (auto storm = electricity.Get())
        storm->SetActive(true);
}

void SkyLayer::stopElectricity()
{
    if (auto storm = electricity.Get())
        storm->SetActive(false);
}

void SkyLayer::Apply(int32_t weather)
{
    // Clears the previous weather first, so two kinds cannot overlap.
    stopAll();
    switch (weather) {
    case LIGHTNING:
        playElectricity();
        break;
    case RAIN:
        playRain();
        break;
    case SNOW:
        playSnow();
        break;
    default:
        // Clear sky, and any stored value that is no weather.
        break;
    }
}

void SkyLayer::playWeather()
{
    const int32_t day = LocalDayOfMonth();
    // The default 0 is no day of the month, so a first run always draws.
    if (day != engine::PlayerPrefs::GetInt(WEATHER_PREFS_KEY, 0)) {
        // The upper bound is taken as exclusive, hence the + 1 that keeps clear sky in the draw.
        const int32_t weather = engine::Random::Range(SNOW, CLEAR + 1);
        Apply(weather);
        engine::PlayerPrefs::SetInt(WEATHER_PREFS_KEY, day);
        // Stored under the day's own key, which the restore below reads when playWeather runs
        // again that day.
        engine::PlayerPrefs::SetInt(DayKey(day), weather);
        return;
    }
    // A missing entry reads as 0, which is SNOW.
    Apply(engine::PlayerPrefs::GetInt(DayKey(day), 0));
}

float SkyLayer::countJC(int32_t i, float v)
{
    // Whole-number division pairs the indices: 1 and 2 are one step out, 3 and 4 two steps.
    const float offset = v * static_cast<float>((i + 1) / 2);
    return i % 2 == 1 ? -offset : offset;
}

void SkyLayer::updateElectricity()
{
    auto storm = electricity.Get();
    if (!storm || !storm->ActiveSelf())
        return;
    int32_t g = 0;
    for (const auto& weak : electricityBolts) {
        // A bolt passed over here does not advance g, so the chosen ones fill the fan without
        // gaps.
        if (engine::Random::Value() <= BOLT_CHANCE)
            continue;
        auto bolt = weak.Get();
        auto* object = bolt ? bolt->Object() : nullptr;
        if (object) {
            // k is the distance from the fan's centre and the parity of g picks the side. For g =
            // 3, k is 2: delay 0.3, angle 45 - 40 = 5, position (0.74, 0.6, -0.6), size 0.8.
            const float k = static_cast<float>((g + 1) / 2);
            const bool even = g % 2 == 0;
            bolt->SetStartDelay(0.1f * static_cast<float>(g));
            const auto euler = object->LocalEulerAngles();
            object->SetLocalEulerAngles({ euler.x, even ? 45 + 20 * k : 45 - 20 * k, euler.z });
            object->SetLocalPosition(even ? engine::Vector3 { -0.37f * k, 0.6f, 0.3f * k } : engine::Vector3 { 0.37f * k, 0.6f, -0.3f * k });
            bolt->SetStartSize(1.8f - 0.5f * k);
            object->SetActive(true);
        }
        ++g;
    }
    for (const auto& weak : electricityMeshs) {
        if (engine::Random::Value() > FLASH_CHANCE)
            continue;
        auto flash = weak.Get();
        auto* object = flash ? flash->Object() : nullptr;
        if (!object)
            continue;
        // Flashes are independent of each other and of the bolts, each with its own random delay
        // and place.
        flash->SetStartDelay(engine::Random::Range(0.f, 0.7f));
        object->SetLocalPosition({ engine::Random::Range(-4.2f, 6.0f), 1.0f, engine::Random::Range(-0.35f, 0.35f) });
        object->SetActive(true);
    }
}
