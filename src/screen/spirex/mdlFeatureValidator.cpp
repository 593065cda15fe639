/*
 * Looks up the feature's right each time the component is enabled and, when it is off, disables
 * the navigation button and answers presses with a message. The subscription made on enabling is
 * undone on disabling.
 */
#include "mdlFeatureValidator.h"

#include "ButtonWidget.h"
#include "NavigationButton.h"
#include "NotAvailableMessage.h"
#include "mdlSimulatorConnector.h"

#include <QLoggingCategory>

namespace pneumora {

namespace {
Q_LOGGING_CATEGORY(featureLog, "pneumora.screen")
}

mdlFeatureValidator::mdlFeatureValidator(QObject* parent)
    : Component(parent) {}

QString mdlFeatureValidator::featureName() const {
    return QString::fromLatin1(enumName(Feature));
}

void mdlFeatureValidator::setFeatureName(const QString& name) {
    const auto value = enumFromName<mdlFeature>(name.toStdString());
    // An unknown name leaves the previous feature in force and emits no signal.
    if (!value.has_value()) {
        qCWarning(featureLog) << "Unknown feature" << name;
        return;
    }
    Feature = *value;
    Q_EMIT referencesChanged();
}

void mdlFeatureValidator::onEnabled() {
    auto* connector = qobject_cast<mdlSimulatorConnector*>(sceneConnector_);
    if (connector == nullptr) {
        connector = mdlSimulatorConnector::Instance();
    }
    // Without any connector the feature counts as enabled, so the button keeps navigating.
    isFeatureEnabled = connector == nullptr || connector->IsFeatureEnabled(Feature);
    if (!isFeatureEnabled) {
        if (!Button.isNull()) {
            Button->onClick.subscribe(this, &mdlFeatureValidator::OnButtonClick);
            listening_ = true;
        }
        if (!NavigationButton.isNull()) {
            NavigationButton->setEnabled(false);
        }
    } else if (!NavigationButton.isNull()) {
        NavigationButton->setEnabled(true);
    }
    Q_EMIT featureEnabledChanged();
}

void mdlFeatureValidator::onDisabled() {
    // Unsubscribes only after a subscription was made, since an enabled feature never subscribes,
    // and only while the button still exists.
    if (listening_ && !Button.isNull()) {
        Button->onClick.unsubscribe(this, &mdlFeatureValidator::OnButtonClick);
    }
    listening_ = false;
}

void mdlFeatureValidator::OnButtonClick() {
    showNotAvailableMessage(UserMessageManager);
}

} // namespace pneumora
