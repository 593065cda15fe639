#pragma once

#include "ButtonWidget.h"
#include "Component.h"

#include <QColor>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QUrl>

namespace pneumora {

class mdlSensorStatus;

// Shows objects only while their sensor is on: the SpO2 and pulse objects with the SpO2 sensor, the CO2
// objects with the CO2 sensor. Reads the scene's sensor state once at start when asked to.
class mdlSensorStatusReader : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SensorStatusReader)
    Q_PROPERTY(QQmlListProperty<QQuickItem> spO2Objects READ spO2Objects)
    Q_PROPERTY(QQmlListProperty<QQuickItem> co2Objects READ co2Objects)
    Q_PROPERTY(QQmlListProperty<QQuickItem> pulseObjects READ pulseObjects)
    Q_PROPERTY(bool initOnStart MEMBER InitOnStart)

public:
    using platform::Component::Component;

    Q_INVOKABLE void UpdateSPO2();
    Q_INVOKABLE void UpdateCOO2();

    QQmlListProperty<QQuickItem> spO2Objects() { return {this, &m_spO2Objects}; }
    QQmlListProperty<QQuickItem> co2Objects() { return {this, &m_co2Objects}; }
    QQmlListProperty<QQuickItem> pulseObjects() { return {this, &m_pulseObjects}; }
    bool InitOnStart = false;

protected:
    void onStarted() override;

private:
    QPointer<mdlSensorStatus> m_status;
    QList<QQuickItem*> m_spO2Objects;
    QList<QQuickItem*> m_co2Objects;
    QList<QQuickItem*> m_pulseObjects;
};

// A check button with two pictures, for the sensor view that flips it when a sensor flag differs.
class mdlToggleCheckmarkButton : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleCheckmarkButton)
    Q_PROPERTY(bool isActive MEMBER IsActive)
    Q_PROPERTY(QQuickItem* toggleButton MEMBER toggleButton)
    Q_PROPERTY(QUrl checkActive MEMBER checkActive)
    Q_PROPERTY(QUrl checkNotActive MEMBER checkNotActive)
    Q_PROPERTY(Status toggleStatus READ toggleStatus NOTIFY toggleStatusChanged)

public:
    enum class Status { Active = 0, NotActive = 1 };
    Q_ENUM(Status)
    using platform::Component::Component;

    Q_INVOKABLE void SwapStatus();
    Status toggleStatus() const { return ToggleStatus; }

    bool IsActive = true;
    QQuickItem* toggleButton = nullptr;
    QUrl checkActive;
    QUrl checkNotActive;

Q_SIGNALS:
    void toggleStatusChanged();

protected:
    void onStarted() override;

private:
    void ShowStatus();
    Status ToggleStatus = Status::Active;
};

// A check box whose press flips its value; a required box shows a red outline while unchecked and a
// light grey one once checked.
class mdlCheckBox : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CheckBox)
    Q_PROPERTY(platform::ButtonWidget* checkBoxButton MEMBER CheckBoxButton)
    Q_PROPERTY(QQuickItem* checkBoxImage MEMBER CheckBoxImage)
    Q_PROPERTY(QColor selectedColor MEMBER SelectedColor)
    Q_PROPERTY(QQuickItem* outline MEMBER Outline)
    Q_PROPERTY(bool required MEMBER Required)
    Q_PROPERTY(bool value READ value NOTIFY valueShown)

public:
    static inline const QColor RequiredUncheckedOutline = QColor::fromRgbF(1.0F, 0.0F, 0.0F, 1.0F);
    static inline const QColor RequiredCheckedOutline =
        QColor::fromRgbF(0.8980392F, 0.8980392F, 0.8980392F, 1.0F);

    using platform::Component::Component;

    Q_INVOKABLE void SetCheckboxValue(bool value, bool raiseEvents);
    void RefreshStyle();
    bool value() const { return Value; }

    platform::ButtonWidget* CheckBoxButton = nullptr;
    QQuickItem* CheckBoxImage = nullptr;
    QColor SelectedColor = Qt::white;
    QQuickItem* Outline = nullptr;
    bool Required = false;

Q_SIGNALS:
    // The value a press or a raising call set.
    void OnValueChange(bool value);
    void valueShown();

protected:
    void onStarted() override { RefreshStyle(); }

private:
    bool Value = false;
};

} // namespace pneumora
