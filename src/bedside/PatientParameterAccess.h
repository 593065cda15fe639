#pragma once

#include "ModelPropertyType.h"

#include <QByteArray>
#include <QString>

namespace pneumora {

// The patient-model parameters as the patient panel names them are the model-property types.
using mdlPatientModelParameter = mdlModelPropertyType;

// The native patient-model parameters by name, as the patient library reads and writes them: a write
// answers the value the library then holds. The panel's controllers reach the library only through
// this, so a test can stand in for it.
class IPatientParameterAccess {
public:
    virtual ~IPatientParameterAccess() = default;
    virtual float Read(const QByteArray& name) = 0;
    virtual float Write(const QByteArray& name, float value) = 0;
};

// The run's patient library. A missing library or entry point reads as 0 and writes nothing.
class LibraryPatientParameters final : public IPatientParameterAccess {
public:
    float Read(const QByteArray& name) override;
    float Write(const QByteArray& name, float value) override;

    static LibraryPatientParameters& Shared();
};

// The native name of a parameter: the name of its value ("frc_mod"); empty for none.
QByteArray ParameterName(mdlPatientModelParameter parameter);

} // namespace pneumora
