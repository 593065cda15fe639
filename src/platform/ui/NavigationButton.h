#pragma once

#include "Component.h"

#include <QMetaObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace platform {

// The navigation of a button: a component on the button's object that, on each click, sends `event`
// (when one was set, the empty name included) and hides and shows views. Disabling the component
// stops the navigation and leaves the button's own click alone.
//
//     UIButton { text: "Modes"; NavigationButton { event: "SelectModeEnterProxy"; show: [modesView] } }
class NavigationButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString event READ event WRITE setEvent NOTIFY eventChanged)
    Q_PROPERTY(QVariantList show READ showList WRITE setShowList NOTIFY showListChanged)
    Q_PROPERTY(QVariantList hide READ hideList WRITE setHideList NOTIFY hideListChanged)
    Q_PROPERTY(bool instant READ isInstant WRITE setInstant NOTIFY instantChanged)

public:
    explicit NavigationButton(QObject* parent = nullptr);

    QString event() const { return m_event; }
    void setEvent(const QString& event);
    QVariantList showList() const { return m_show; }
    void setShowList(const QVariantList& views);
    QVariantList hideList() const { return m_hide; }
    void setHideList(const QVariantList& views);
    bool isInstant() const { return m_instant; }
    void setInstant(bool instant);

    // What a click does while the component runs.
    Q_INVOKABLE void navigate();

Q_SIGNALS:
    void eventChanged();
    void showListChanged();
    void hideListChanged();
    void instantChanged();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    QString m_event;
    bool m_sendsEvent = false;
    QVariantList m_show;
    QVariantList m_hide;
    bool m_instant = false;
    QMetaObject::Connection m_connection;
};

} // namespace platform
