#pragma once

#include "Component.h"
#include "NavigationChannel.h"
#include "NavigationView.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class LocalizedTerm;

// A short notice (a toast) for five seconds when something asked for is not available: a feature, a
// mode for an active or a passive patient, an active patient in this mode, a training video, or a mode in
// the selected scenario. It answers the screen's named navigation events and direct calls; a new notice
// replaces the text at once and starts the five seconds again.
class mdlLocalizedUserMessageManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(LocalizedUserMessageManager)
    Q_PROPERTY(QQuickItem* messageText MEMBER MessageText)
    Q_PROPERTY(platform::NavigationView* messageView MEMBER MessageView)
    Q_PROPERTY(double displayMessageTime MEMBER DisplayMessageTime)
    Q_PROPERTY(QString featureNotAvailable MEMBER FeatureNotAvailable)
    Q_PROPERTY(QString modeNotAvailableActivePatient MEMBER ModeNotAvailableActivePatient)
    Q_PROPERTY(QString modeNotAvailablePassivePatient MEMBER ModeNotAvailablePassivePatient)
    Q_PROPERTY(QString activePatientOnlyAvailableForMode MEMBER ActivePatientOnlyAvailableForMode)
    Q_PROPERTY(QString trainingVideoNotAvailable MEMBER TrainingVideoNotAvailable)
    Q_PROPERTY(QString modeNotAvailableSelectedScenario MEMBER ModeNotAvailableSelectedScenario)

public:
    using platform::Component::Component;

    QPointer<QQuickItem> MessageText;
    QPointer<platform::NavigationView> MessageView;
    double DisplayMessageTime = 5.0;
    QString FeatureNotAvailable;
    QString ModeNotAvailableActivePatient;
    QString ModeNotAvailablePassivePatient;
    QString ActivePatientOnlyAvailableForMode;
    QString TrainingVideoNotAvailable;
    QString ModeNotAvailableSelectedScenario = QStringLiteral("Mode not available for the selected scenario");

    void ShowFeatureNotAvailableMessage() { ShowMessage(FeatureNotAvailable); }
    void ShowModeNotAvailableActivePatientMessage() { ShowMessage(ModeNotAvailableActivePatient); }
    void ShowModeNotAvailablePassivePatientMessage() { ShowMessage(ModeNotAvailablePassivePatient); }
    void ShowActivePatientOnlyAvailableForModeMessage() { ShowMessage(ActivePatientOnlyAvailableForMode); }
    void ShowTrainingVideoNotAvailableMessage() { ShowMessage(TrainingVideoNotAvailable); }
    void ShowModeNotAvailableForSelectedScenario() { ShowMessage(ModeNotAvailableSelectedScenario); }

    Q_INVOKABLE void ShowMessage(const QString& term);
    void HideMessage();
    void OnGameEventMessage(const QString& name);

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    platform::Routine CloseMessage(double seconds);

    platform::NavigationChannel* m_Navigation = nullptr;
    platform::NavigationChannel::ListenerId m_Listening{};
    bool m_IsListening = false;
    QPointer<LocalizedTerm> _messageTextLocalize;
    platform::RoutineHandle _closeRoutine;
};

} // namespace pneumora
