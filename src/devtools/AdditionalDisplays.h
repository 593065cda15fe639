#pragma once

#include "Component.h"
#include "TextWidget.h"

#include <QList>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A view meant for another display: the window that renders the scene and the window of its widgets.
class AdditionalDisplayElements : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QWindow* displayCamera MEMBER displayCamera)
    Q_PROPERTY(QWindow* displayCanvas MEMBER displayCanvas)

public:
    using QObject::QObject;
    QPointer<QWindow> displayCamera;
    QPointer<QWindow> displayCanvas;

    // Sends both windows to the display of that index among the connected ones; another index is logged
    // and changes nothing.
    Q_INVOKABLE void SwitchToDisplay(int displayIndex);
};

// A monitor of the connected displays, for a developer who tries a set-up with several of them: logs their
// number at the start, then shows it and the display of the first view's scene window every frame. No
// scene holds it.
class AdditionalDisplays : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(AdditionalDisplays)
    Q_PROPERTY(platform::TextWidget* debug MEMBER debug)
    Q_PROPERTY(platform::TextWidget* debug1 MEMBER debug1)
    Q_PROPERTY(QList<pneumora::AdditionalDisplayElements*> displays MEMBER list_additionalDisplays)

public:
    using platform::Component::Component;
    QPointer<platform::TextWidget> debug;
    QPointer<platform::TextWidget> debug1;
    QList<AdditionalDisplayElements*> list_additionalDisplays;

    // The index of the display a window shows on among the connected ones, or -1.
    static int DisplayIndex(const QWindow* window);

protected:
    void onStarted() override;
    void onUpdate(double seconds) override;
};

} // namespace pneumora
