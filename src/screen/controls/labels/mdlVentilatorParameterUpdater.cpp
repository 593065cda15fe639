/*
 * Turns text or a slider position into a number and hands it to the simulator connector as the new
 * value of one chosen setting.
 */
#include "mdlVentilatorParameterUpdater.h"

#include "EnumNames.h"
#include "mdlSimulatorConnector.h"

#include <QLocale>

namespace pneumora {

QString mdlVentilatorParameterUpdater::parameterName() const {
    return QString::fromLatin1(enumName(VentilatorParameterType));
}

void mdlVentilatorParameterUpdater::setParameterName(const QString& name) {
    // An unknown name selects Fio2 and raises no error.
    VentilatorParameterType = enumFromName<mdlVentilatorParameterType>(name.toStdString())
                                  .value_or(mdlVentilatorParameterType::Fio2);
}

void mdlVentilatorParameterUpdater::OnInputFieldChanged(const QString& text) {
    bool number = false;
    // Parsed by the default locale's rules, so the decimal separator follows it; text that is not
    // a number is dropped.
    const float value = QLocale().toFloat(text, &number);
    if (number) {
        OnFloatValueChanged(value);
    }
}

void mdlVentilatorParameterUpdater::OnFloatValueChanged(float value) {
    if (mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance()) {
        connector->SetVentilatorParameterValue(VentilatorParameterType, value);
    }
}

void mdlVentilatorParameterUpdater::UpdateParameter() {
    if (InputField != nullptr) {
        OnInputFieldChanged(InputField->property("text").toString());
    }
    // With both controls assigned, both values are sent and the slider's goes last.
    if (Slider != nullptr) {
        OnFloatValueChanged(Slider->property("value").toFloat());
    }
}

} // namespace pneumora
