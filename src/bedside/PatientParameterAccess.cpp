/*
 * Reads and writes native patient-model parameters by name through CorvaneLibrary, turning an
 * mdlAPIException into 0, which callers cannot tell from a real 0.
 */
#include "PatientParameterAccess.h"

#include "ApiException.h"
#include "CorvaneLibrary.h"

namespace pneumora {

float LibraryPatientParameters::Read(const QByteArray& name) {
    QByteArray id = name;
    try {
        return CorvaneLibrary::getParameterValue(id);
    } catch (const mdlAPIException&) {
        return 0.0F;
    }
}

float LibraryPatientParameters::Write(const QByteArray& name, float value) {
    QByteArray id = name;
    try {
        CorvaneLibrary::modifyParameter(value, id);
    } catch (const mdlAPIException&) {
        return 0.0F;
    }
    // Reading back returns what the library now holds, even where it differs from value.
    return Read(name);
}

LibraryPatientParameters& LibraryPatientParameters::Shared() {
    static LibraryPatientParameters library;
    return library;
}

QByteArray ParameterName(mdlPatientModelParameter parameter) {
    const std::string_view name = enumName(parameter);
    // A string_view need not end in a null, so its length is passed along.
    return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace pneumora
