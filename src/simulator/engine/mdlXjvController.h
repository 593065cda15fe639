#pragma once

#include <array>

namespace pneumora {

// What the breath controller asks of the adaptive pressure controller.
class ImdlXJVController {
public:
    virtual ~ImdlXJVController() = default;
    virtual float getControl_Pinsp() = 0;
};

// The adaptive pressure controller of the volume-targeted pressure modes. Breath by breath it moves the
// inspiratory pressure so that the measured tidal volume approaches the set one, by the median
// volume-to-pressure ratio of the last five breaths: the first five breaths after a start run at
// 15 cmH2O above PEEP, then the pressure moves by at most 2 cmH2O a breath and never below 5 cmH2O.
class mdlXjvController : public ImdlXJVController {
public:
    static constexpr int StackSize = 5;

    void start();
    void sleep();
    float getControl_Pinsp() override;
    // One breath: cycle time (unused), set volume, PEEP, pressure limit, measured volume-to-pressure
    // ratio and the measured inspiratory and expiratory volume (the last unused).
    void update(int T_set, float Vt_set, float Pee_set, float Pmax_set, float VP_mess, float Vti_mess,
                float Vte_mess);
    float limitatePressure(float P, float Plimit);

    float P_control = 0.0F;
    bool Active = false;
    bool P_limit = false;
    float Vt_target = 0.0F;
    std::array<float, StackSize> fracVPStack{};
    float fracVPFilter = 0.0F;
    int iStackIndx = 0;
    int nBreathCounter = 0;
    std::array<float, StackSize> volTidalStack{};
    float volTidalSum = 0.0F;
    float volTidalFilter = 0.0F;

private:
    void storeBreath(float VP_mess, float Vti_mess);
    float medianRatio() const;
    float capAtLimit(float pressure, float Pee_set, float Pmax_set);
};

} // namespace pneumora
