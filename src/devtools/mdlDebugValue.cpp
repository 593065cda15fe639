/*
 * Ties a label to one named model parameter, reading it at each fixed update and writing typed
 * numbers back. Both directions use varName, which is resolved at the start and again by Rename(),
 * so a newly chosen property or variable name has no effect on them until then.
 */
#include "mdlDebugValue.h"

#include "CorvaneLibrary.h"
#include "SimulationModel.h"
#include "SimulatorManager.h"

namespace pneumora {

QString mdlDebugValue::chosenName() const {
    // Property 0 stands for none chosen, and the free-text name is used instead.
    if (static_cast<int>(str_modToDebug) == 0) {
        return variableName;
    }
    const std::string_view name = enumName(str_modToDebug);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void mdlDebugValue::onStarted() {
    varName = chosenName();
    Q_EMIT titleChanged();
}

void mdlDebugValue::Rename() {
    varName = chosenName();
    sceneObject()->setObjectName(varName);
    Q_EMIT titleChanged();
}

void mdlDebugValue::onFixedUpdate(double seconds) {
    Q_UNUSED(seconds)
    QByteArray name = varName.toUtf8();
    const QString shown = QString::number(CorvaneLibrary::getParameterValue(name), 'f', 2);
    // Compared as shown text: a change from 1.231 to 1.234 stays "1.23" and sends no signal.
    if (shown != valueText_) {
        valueText_ = shown;
        Q_EMIT valueTextChanged();
    }
}

void mdlDebugValue::AdjustValue(const QString& newValue) {
    bool isNumber = false;
    // toFloat() reads the C locale whatever the system's: "1.5" is taken, "1,5" is not.
    const float value = newValue.trimmed().toFloat(&isNumber);
    if (isNumber) {
        mdlSimulationModel::Instance().SetFloatParameter(varName, value);
    }
    // Runs for a text that is not a number too, so the property is still republished.
    if (mdlSimulatorManager* facade = mdlSimulatorManager::Instance()) {
        facade->OnModelPropertyUpdate(str_modToDebug);
    }
}

} // namespace pneumora
