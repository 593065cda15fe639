#pragma once

namespace pneumora::lungpicture {

// The live lung picture's rules: how the patient's height, resistance, compliance, volume, oxygen
// saturation and heart-lung interaction choose the layers of the picture. Plain functions, so that the
// thresholds can be checked on their own.

// |a - b| below a millionth of the larger magnitude (and never below eight times the smallest float).
bool approximatelyEqual(float a, float b);

// Predicted static compliance (ml/cmH2O) from the height in cm: a power law up to 135 cm, a quadratic
// above.
float predictedCompliance(float height_cm);

// The inspiratory resistance (cmH2O/(l/s)) of healthy airways of that height; 5.5 above 210 cm.
float normalInspiratoryResistance(float height_cm);

// The bronchi sprite for measured over normal resistance: 0 severely raised, 1 raised, 2 normal, 3 no
// measurement (-1). A ratio that is not a number keeps the sprite (changes is false).
struct BronchiLook {
    int sprite = 2;
    bool normal = true;
    bool changes = true;
};
BronchiLook bronchiLook(float resistanceRatio);

// The heart sprite: 0 without oximetry, 1 with empty lungs, 3 while the volume moves, and at the end of
// inspiration 2, 4 or 5 by how strongly the breath squeezes the heart.
int heartSprite(float spo2, float volume_ml, float tidalVolume_ml, float heartLungInteraction);

// The lung condition from measured over predicted compliance: 0 over-compliant, 1 normal, 2 to 4
// increasingly stiff (also for a ratio that is not a number).
int lungCondition(double complianceRatio);

// The lung size 0..9 for the volume in ml per kg of ideal body weight. Below 10 ml/kg the size is
// smoothed with the previous frame's unsmoothed size, which the call updates.
int lungSize(float volume_mlPerKg, float& previousSize);

// The pulse mark: hidden for 0.2 s (divided by the speed) at each beat, and frozen while paused.
class PulseMark {
public:
    void step(float frameSeconds, int speed, float pulse_perMinute);
    bool shown() const { return m_shown; }

private:
    float m_waitSeconds = 0.0F;
    bool m_shown = false;
};

} // namespace pneumora::lungpicture
