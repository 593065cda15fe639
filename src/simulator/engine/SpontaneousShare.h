#pragma once

#include <deque>

namespace pneumora {

// The share of spontaneous breaths among the breaths of the last minute, as the device shows it. Taken
// from the last breath alone it would flip between 0 and 100 % with every mandatory breath in between.
class SpontaneousShare {
public:
    static constexpr float WindowSeconds = 60.0F;

    void Add(float breathSeconds, bool spontaneous);
    void Clear();
    // 0 before the first breath.
    float Percent() const;

private:
    struct Breath {
        float seconds;
        bool spontaneous;
    };
    std::deque<Breath> m_breaths;
    float m_seconds = 0.0F;
};

} // namespace pneumora
