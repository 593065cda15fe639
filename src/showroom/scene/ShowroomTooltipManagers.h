#pragma once

#include "PanelManagerBase.h"
#include "PneumoraTooltip.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

Q_MOC_INCLUDE("UITooltipData.h")

class mdlCameraController;
class ShowroomCloseViewTooltipEventMessage;
class ShowroomExploreViewTooltipEventMessage;
class ShowroomMainViewTooltipEventMessage;
class UIShowroomTooltipData;

namespace TooltipKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(TooltipKind)
enum class TooltipLabelType { Title = 0, Content = 1 };
Q_ENUM_NS(TooltipLabelType)
enum class TooltipButtonType { Explore = 0, Train = 1, Simulate = 2 };
Q_ENUM_NS(TooltipButtonType)
} // namespace TooltipKinds

// A label of a tooltip's body that receives the tooltip's title or content.
class TooltipLabel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(pneumora::TooltipKinds::TooltipLabelType type MEMBER type)

public:
    using QObject::QObject;
    QString name;
    TooltipKinds::TooltipLabelType type = TooltipKinds::TooltipLabelType::Title;
};

// A button of the close view's tooltip whose look follows what the device offers.
class TooltipButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(pneumora::TooltipKinds::TooltipButtonType type MEMBER type)

public:
    using QObject::QObject;
    QString name;
    TooltipKinds::TooltipButtonType type = TooltipKinds::TooltipButtonType::Explore;
};

// A showroom tooltip next to a 3D point: filled from its settings and the opening message at the UI's
// next update, shown at once, and placed again at its point each time the camera has moved. A close
// that comes before the display step cancels it, so no tooltip sticks.
class ShowroomTooltipManagerBase : public SafeAreaPanelManagerObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(pneumora::UIShowroomTooltipData* tooltipData MEMBER tooltipData)
    Q_PROPERTY(QQuickItem* view MEMBER m_View)

public:
    using SafeAreaPanelManagerObject::SafeAreaPanelManagerObject;
    ~ShowroomTooltipManagerBase() override;

    UIShowroomTooltipData* tooltipData = nullptr;
    PneumoraTooltip* Tooltip();
    QObject* Target() const { return _target; }
    void HidePanel() override;

protected:
    PanelBase* FindPanel(QQuickItem* root) const override;
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

    // Runs `fill` at the UI's next update, unless a close comes first.
    void ScheduleDisplay(std::function<void()> fill);
    void ApplyLook(bool withPivot);
    void ReplaceContent();
    // Fills each settings label that the body has; returns the labels filled.
    void FillSettingsLabels();
    QQuickItem* FindPart(const QString& name);
    void WireButtons();
    void Place();
    void SetTarget(QObject* target) { _target = target; }

private:
    void Follow();

    QPointer<QQuickItem> m_View;
    QPointer<QObject> _target;
    QPointer<mdlCameraController> m_Camera;
    ButtonActionWiring _clickEventCallbacks;
    int m_Generation = 0;
};

class ShowroomMainViewTooltipManager : public ShowroomTooltipManagerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleLabel MEMBER titleLabel)

public:
    using ShowroomTooltipManagerBase::ShowroomTooltipManagerBase;
    QString titleLabel;
    void OnOpen(ShowroomMainViewTooltipEventMessage& message);

protected:
    void onEnabled() override;
    void onDisabled() override;
};

class ShowroomCloseViewTooltipManager : public ShowroomTooltipManagerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<pneumora::TooltipLabel> labels READ labelList)
    Q_PROPERTY(QQmlListProperty<pneumora::TooltipButton> buttons READ buttonList)

public:
    using ShowroomTooltipManagerBase::ShowroomTooltipManagerBase;
    QList<TooltipLabel*> labels;
    QList<TooltipButton*> buttons;
    void OnOpen(ShowroomCloseViewTooltipEventMessage& message);

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    QQmlListProperty<TooltipLabel> labelList() { return {this, &labels}; }
    QQmlListProperty<TooltipButton> buttonList() { return {this, &buttons}; }
};

class ShowroomExploreViewTooltipManager : public ShowroomTooltipManagerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<pneumora::TooltipLabel> labels READ labelList)
    Q_PROPERTY(QString moreInformationButton MEMBER moreInformationButton)

public:
    using ShowroomTooltipManagerBase::ShowroomTooltipManagerBase;
    QList<TooltipLabel*> labels;
    QString moreInformationButton;
    void OnOpen(ShowroomExploreViewTooltipEventMessage& message);

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    QQmlListProperty<TooltipLabel> labelList() { return {this, &labels}; }
};

} // namespace pneumora
