#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ParticleSystem;
}

// The weather over the city: snow, rain, a thunderstorm or clear sky, drawn once per day
// of the month and kept in the preferences, so that a day keeps its weather.
class SkyLayer final : public engine::Cloneable<SkyLayer> {
public:
    static constexpr std::string_view WEATHER_PREFS_KEY = "ZRGame_Weather_Day";
    enum Weather : int32_t { SNOW = 0, RAIN = 1, LIGHTNING = 2, CLEAR = 3 };
    static constexpr float WEATHER_DELAY = 1.36f;
    static constexpr float ELECTRICITY_DELAY = 3.13f;
    static constexpr float ELECTRICITY_PERIOD = 3.03f;
    // A bolt (or flash) plays in a pass when its draw is above (at most) this.
    static constexpr float BOLT_CHANCE = 0.7f;
    static constexpr float FLASH_CHANCE = 0.5f;

    engine::Weak<engine::ParticleSystem> snow, rain;
    engine::Weak<engine::SceneObject> electricity;
    std::vector<engine::Weak<engine::ParticleSystem>> electricityBolts, electricityMeshs;

    // The weather draw after a moment, and the lightning timer; calls pending from an
    // earlier entry are cancelled first.
    void playParticles();
    // The snow's and rain's start colour: the colour over m, their own alpha kept.
    void setColor(float m, engine::Color color);
    void stopAll();
    void playSnow();
    void playRain();
    void playElectricity();
    void stopSnow();
    void stopRain();
    void stopElectricity();
    void playWeather();
    void updateElectricity();
    // Bolt i's fan offset: 0, -v, v, -2v, 2v ...
    static float countJC(int32_t i, float v);
    // "ZRGame_Weather_Day" followed by the day of the month.
    static std::string DayKey(int32_t day);

    std::string_view TypeName() const override { return "SkyLayer"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void Apply(int32_t weather);
};
