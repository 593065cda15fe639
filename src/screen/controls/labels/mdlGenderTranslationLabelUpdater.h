/*
 * Declares a label refreshed from two sides: settings changes through SettingsLabel and language
 * changes through ITranslatedLabel, both ending in the same Refresh.
 */
#pragma once

#include "SettingsLabel.h"
#include "mdlLanguageManager.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// "Male" or "Female" by the setting `Gender`.
class mdlGenderTranslationLabelUpdater : public SettingsLabel, public ITranslatedLabel {
    Q_OBJECT
    QML_NAMED_ELEMENT(GenderLabel)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)

public:
    using SettingsLabel::SettingsLabel;
    QQuickItem* TargetText = nullptr;
    void Refresh() override;
    void RefreshText() override { Refresh(); }
};

} // namespace pneumora
