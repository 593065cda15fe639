#pragma once

#include "SettingsLabel.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The patient's height in the length unit in use, with that setting's decimals.
class mdlHeightParameterValueLabelUpdater : public SettingsLabel {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeightValueLabel)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)
    Q_PROPERTY(QQuickItem* targetRichText MEMBER TargetRichText)

public:
    using SettingsLabel::SettingsLabel;
    QQuickItem* TargetText = nullptr;
    QQuickItem* TargetRichText = nullptr;
    void Refresh() override;
};

} // namespace pneumora
