#pragma once

#include "ClosedLoopArrays.h"
#include "PatientModelEnum.h"

#include <QObject>
#include <QVariantMap>
#include <array>
#include <span>

namespace pneumora {

// The closed-loop front end's three arrays (the law's outputs, the weaning-trial settings and the trial
// information) as one named value per element, named as the array positions are ("AKRL_RR",
// "SBT_MAX_RSB", "LBRIF_SBT_STATE"). For a developer's inspection only: nothing reads it back.
class AKRLDebugMirror {
    Q_GADGET
    Q_PROPERTY(QVariantMap fields READ Fields)

public:
    // Copies the arrays; missing elements keep their last value.
    void Refresh(std::span<const float> outputs, std::span<const float> settings,
                 std::span<const float> infos);
    // The element's last copied value; NaN for a name that no array carries.
    float Field(QStringView name) const;
    QVariantMap Fields() const;

private:
    std::array<float, AKRL_OUTPUT_ELEMENT_NUM> outputs_{};
    std::array<float, SBT_SET_NUMELEMENTS> settings_{};
    std::array<float, mdlPatientModelEnum::LBRIF_NUMBER_CHECK_ARRAY> infos_{};
};

} // namespace pneumora
