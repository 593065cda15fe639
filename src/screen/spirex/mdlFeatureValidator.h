#pragma once

#include "Component.h"
#include "Feature.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace platform {
class ButtonWidget;
class NavigationButton;
} // namespace platform

namespace pneumora {

// Gates a navigation button by one optional feature: when the user's rights leave the feature off, the
// button no longer navigates and a press shows the not-available message instead.
class mdlFeatureValidator : public platform::Component {
    Q_OBJECT
    Q_MOC_INCLUDE("ButtonWidget.h")
    Q_MOC_INCLUDE("NavigationButton.h")
    QML_NAMED_ELEMENT(FeatureValidator)
    // The scene\'s connector; without one the connector of the loaded scenes.
    Q_PROPERTY(QObject* connector MEMBER sceneConnector_ NOTIFY referencesChanged)
    Q_PROPERTY(QString feature READ featureName WRITE setFeatureName NOTIFY referencesChanged)
    Q_PROPERTY(platform::NavigationButton* navigationButton MEMBER NavigationButton NOTIFY referencesChanged)
    Q_PROPERTY(platform::ButtonWidget* button MEMBER Button NOTIFY referencesChanged)
    Q_PROPERTY(QObject* userMessageManager MEMBER UserMessageManager NOTIFY referencesChanged)
    Q_PROPERTY(bool featureEnabled READ featureEnabled NOTIFY featureEnabledChanged)

public:
    explicit mdlFeatureValidator(QObject* parent = nullptr);

    QString featureName() const;
    void setFeatureName(const QString& name);
    bool featureEnabled() const { return isFeatureEnabled; }

    void OnButtonClick();

Q_SIGNALS:
    void referencesChanged();
    void featureEnabledChanged();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    QObject* sceneConnector_ = nullptr;
    mdlFeature Feature = mdlFeature::Maneuver;
    QPointer<platform::NavigationButton> NavigationButton;
    QPointer<platform::ButtonWidget> Button;
    QPointer<QObject> UserMessageManager;
    bool isFeatureEnabled = true;
    bool listening_ = false;
};

} // namespace pneumora
