#pragma once

#include "PneumoraButton.h"
#include "PopupType.h"
#include "UIButtonAction.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A text for one named label of a popup or tooltip.
class PopupLabel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)

public:
    using QObject::QObject;
    QString name;
    QString text;

Q_SIGNALS:
    void changed();
};

// A footer button of a popup: its element name, text and look.
class PopupButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(pneumora::PneumoraButton::VisualState visualState MEMBER visualState NOTIFY changed)

public:
    using QObject::QObject;
    QString name;
    QString text;
    PneumoraButton::VisualState visualState = PneumoraButton::VisualState::Enabled;

Q_SIGNALS:
    void changed();
};

// Editor-set data of one popup kind: box size, header, title, body template, labels, footer buttons and
// the click wiring of named elements. Texts are translation keys.
class UIPopupData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int popupType READ popupType WRITE setPopupType NOTIFY changed)
    Q_PROPERTY(int width MEMBER Width NOTIFY changed)
    Q_PROPERTY(int height MEMBER Height NOTIFY changed)
    Q_PROPERTY(bool flexHeight MEMBER FlexHeight NOTIFY changed)
    Q_PROPERTY(bool showHeader MEMBER ShowHeader NOTIFY changed)
    Q_PROPERTY(int contentPaddingTop MEMBER ContentPaddingTop NOTIFY changed)
    Q_PROPERTY(double displayTime MEMBER DisplayTime NOTIFY changed)
    Q_PROPERTY(QString title MEMBER Title NOTIFY changed)
    Q_PROPERTY(QQmlComponent* contentTemplate MEMBER ContentTemplate NOTIFY changed)
    Q_PROPERTY(QQmlListProperty<pneumora::PopupLabel> labels READ labelList)
    Q_PROPERTY(QQmlListProperty<pneumora::PopupButton> buttons READ buttonList)
    Q_PROPERTY(QQmlListProperty<pneumora::UIButtonAction> buttonActions READ actionList)

public:
    using QObject::QObject;

    int popupType() const { return static_cast<int>(PopupType); }
    void setPopupType(int type) {
        PopupType = static_cast<pneumora::PopupType>(type);
        Q_EMIT changed();
    }

    pneumora::PopupType PopupType = pneumora::PopupType::None;
    int Width = 800;
    int Height = -1;
    bool FlexHeight = true;
    bool ShowHeader = true;
    int ContentPaddingTop = 25;
    double DisplayTime = -1;
    QString Title;
    QQmlComponent* ContentTemplate = nullptr;
    QList<PopupLabel*> Labels;
    QList<PopupButton*> Buttons;
    QList<UIButtonAction*> ButtonActions;

Q_SIGNALS:
    void changed();

private:
    QQmlListProperty<PopupLabel> labelList() { return {this, &Labels}; }
    QQmlListProperty<PopupButton> buttonList() { return {this, &Buttons}; }
    QQmlListProperty<UIButtonAction> actionList() { return {this, &ButtonActions}; }
};

// Editor-set data: the popup kinds, searched in list order.
class mdlPopupSettings : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PopupSettings)
    Q_PROPERTY(QQmlListProperty<pneumora::UIPopupData> popups READ popupList)
    Q_CLASSINFO("DefaultProperty", "popups")

public:
    using QObject::QObject;
    QList<UIPopupData*> popups;

    // The first entry of that kind, or none.
    UIPopupData* Find(pneumora::PopupType type) const;

private:
    QQmlListProperty<UIPopupData> popupList() { return {this, &popups}; }
};

} // namespace pneumora
