#pragma once

#include "Component.h"
#include "NavigationChannel.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace platform {

// Scene data that binds one navigation event name to calls and views, while the component runs:
//
//     NavigationEvent { name: "StartFSM"; onReceived: runner.startMachine() }
//     NavigationEvent { name: "ShowActivateStandby"; show: [standbyView]; hide: [modesView] }
//
// On the name it hides the views of `hide`, shows those of `show` (animated unless `instant`), then
// raises received. The empty name is a name like any other.
class NavigationEvent : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariantList show READ showList WRITE setShowList NOTIFY showListChanged)
    Q_PROPERTY(QVariantList hide READ hideList WRITE setHideList NOTIFY hideListChanged)
    Q_PROPERTY(bool instant READ isInstant WRITE setInstant NOTIFY instantChanged)

public:
    explicit NavigationEvent(QObject* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QVariantList showList() const { return m_show; }
    void setShowList(const QVariantList& views);
    QVariantList hideList() const { return m_hide; }
    void setHideList(const QVariantList& views);
    bool isInstant() const { return m_instant; }
    void setInstant(bool instant);

    // Shows or hides every view named in the list (views or objects that carry one).
    static void showViews(const QVariantList& views, bool show, bool instant);

Q_SIGNALS:
    void nameChanged();
    void showListChanged();
    void hideListChanged();
    void instantChanged();
    void received();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    void listen();
    void stop();
    void receive();

    QString m_name;
    QVariantList m_show;
    QVariantList m_hide;
    bool m_instant = false;
    NavigationChannel* m_channel = nullptr;
    NavigationChannel::ListenerId m_listener = 0;
};

} // namespace platform
