#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform {

// An overlay element that a tutorial step places over a target (a mask, a hint bubble). While in use it
// shows `text` over `target`; the QML item it sits in binds its geometry to the target's.
//
//     Item { HighlightModule { id: module } visible: module.inUse }
class HighlightModule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inUse READ isInUse NOTIFY inUseChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QObject* target READ target NOTIFY targetChanged)

public:
    explicit HighlightModule(QObject* parent = nullptr);

    bool isInUse() const { return m_inUse; }
    QString text() const { return m_text; }
    QObject* target() const { return m_target; }

    void activate(QObject* target, const QString& text);
    void deactivate();
    // Asks the item to place itself over the target now rather than at its next layout.
    void applyPending();

Q_SIGNALS:
    void inUseChanged();
    void textChanged();
    void targetChanged();
    void placementRequested();

private:
    bool m_inUse = false;
    QString m_text;
    QPointer<QObject> m_target;
};

} // namespace platform
