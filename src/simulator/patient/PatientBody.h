#pragma once

namespace pneumora {

// `Male` 0, `Female` 1: the numbers of the Gender setting, of the library parameter "gender" and of the
// model output for the patient's gender.
enum class mdlGender : int { Male = 0, Female = 1 };

enum class mdlHeightUnit : int { Cm = 0, Inch = 1 };

// Height limits and ideal body weight as the ventilator takes them.
class PatientBody {
public:
    static constexpr int MinHeightCm = 130;
    static constexpr int MaxHeightCm = 250;
    static constexpr int MinHeightInch = 51;
    static constexpr int MaxHeightInch = 98;

    // Ideal body weight in kg from the height in cm, in single precision. Three pieces: small children,
    // children, and adults by gender; they do not join (128 cm gives 27.8 kg, 129 cm 29.1 kg for a male).
    static float calculateIBW(float heightCm, mdlGender gender);

    struct Height {
        float cm;
        float inch;
    };
    // A height in cm or in inches, clamped to the limits of its unit, with the other unit rounded half to
    // even to a whole number.
    static Height FromCm(float cm);
    static Height FromInch(float inch);
    // Inches to whole centimetres, half to even.
    static float InchToWholeCm(float inch);
};

} // namespace pneumora
