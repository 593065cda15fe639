#pragma once

#include "ModelOutput.h"
#include "VentilatorParameterType.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A value that the Modes and Controls windows calculate from the shown settings (the I:E ratio of the
// edited times, say): a setting's derived value or a model output, written into `targetText`.
class mdlVentilatorParameterLabel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorParameterLabel)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)
    Q_PROPERTY(QString ventilatorParameterType READ parameterName WRITE setParameterName)
    Q_PROPERTY(QString modelOutput READ outputName WRITE setOutputName)
    Q_PROPERTY(bool enabled MEMBER Enabled)
    Q_PROPERTY(bool useVentilatorParameter MEMBER UseVentilatorParameter)
    Q_PROPERTY(int overrideDecimals MEMBER OverrideDecimals)

public:
    using QObject::QObject;

    QPointer<QQuickItem> TargetText;
    mdlVentilatorParameterType VentilatorParameterType = mdlVentilatorParameterType::Invalid;
    mdl_outNum_full_set modelOutput = mdl_outNum_full_set::MDL_O_FULLSET_NUM;
    bool Enabled = true;
    bool UseVentilatorParameter = true;
    int OverrideDecimals = 1;

    QString parameterName() const { return QString::fromLatin1(enumName(VentilatorParameterType)); }
    void setParameterName(const QString& name) {
        VentilatorParameterType = enumFromName<mdlVentilatorParameterType>(name.toStdString())
                                      .value_or(mdlVentilatorParameterType::Invalid);
    }
    QString outputName() const { return QString::fromLatin1(enumName(modelOutput)); }
    void setOutputName(const QString& name) {
        modelOutput = enumFromName<mdl_outNum_full_set>(name.toStdString())
                          .value_or(mdl_outNum_full_set::MDL_O_FULLSET_NUM);
    }
};

} // namespace pneumora
