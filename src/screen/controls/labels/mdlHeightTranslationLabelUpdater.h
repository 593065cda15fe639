#pragma once

#include "SettingsLabel.h"
#include "mdlLanguageManager.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The word for the height in the length unit in use.
class mdlHeightTranslationLabelUpdater : public SettingsLabel, public ITranslatedLabel {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeightLabel)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)

public:
    using SettingsLabel::SettingsLabel;
    QQuickItem* TargetText = nullptr;
    void Refresh() override;
    void RefreshText() override { Refresh(); }
};

} // namespace pneumora
