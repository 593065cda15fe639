#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// One configured tab of a tab strip: its tab value by name, the button that selects it (optional) and its
// content: an animated view (any object with invokable show(bool instant) and hide(bool instant), such as
// a named navigation view), or else the scene object `tabView`, which is activated and deactivated.
//
//   TabItem { tabType: "Limits"; tabButton: limitsButton; tabView: limitsPage }
class TabItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tabType MEMBER _tabType NOTIFY changed)
    Q_PROPERTY(QObject* tabButton READ tabButton WRITE setTabButton NOTIFY changed)
    Q_PROPERTY(QObject* animatedView READ animatedView WRITE setAnimatedView NOTIFY changed)
    Q_PROPERTY(QObject* tabView READ tabView WRITE setTabView NOTIFY changed)

public:
    explicit TabItem(QObject* parent = nullptr)
        : QObject(parent) {}

    QString tabType() const { return _tabType; }
    QObject* tabButton() const { return _tabButton; }
    void setTabButton(QObject* button);
    QObject* animatedView() const { return _animatedView; }
    void setAnimatedView(QObject* view);
    QObject* tabView() const { return _tabView; }
    void setTabView(QObject* view);

    void setTabType(const QString& tabType) { _tabType = tabType; }

    // Shows or hides the content at once.
    void setShown(bool shown) const;

Q_SIGNALS:
    void changed();

private:
    QString _tabType;
    QPointer<QObject> _tabButton;
    QPointer<QObject> _animatedView;
    QMetaMethod _show;
    QMetaMethod _hide;
    QPointer<QObject> _tabView;
};

} // namespace pneumora
