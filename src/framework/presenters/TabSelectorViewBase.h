#pragma once

#include "Component.h"
#include "TabItem.h"

#include <QList>
#include <QQmlListProperty>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The QML face of every tab strip view: its id and its configured tabs, whose order defines the tab
// indices. The typed behaviour is in TabSelectorView<T>; each tab enumeration registers one concrete view.
class TabSelectorViewBase : public platform::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString resolveId MEMBER _resolveId NOTIFY resolveIdChanged)
    Q_PROPERTY(QQmlListProperty<pneumora::TabItem> tabItems READ tabItemsProperty)

public:
    explicit TabSelectorViewBase(QObject* parent = nullptr)
        : platform::Component(parent) {}

    QString resolveId() const { return _resolveId; }
    void setResolveId(const QString& id) { _resolveId = id; }
    const QList<TabItem*>& tabItems() const { return _tabItems; }
    void addTabItem(TabItem* item) { _tabItems.append(item); }

Q_SIGNALS:
    void resolveIdChanged();

private:
    QQmlListProperty<TabItem> tabItemsProperty() { return {this, &_tabItems}; }

    QString _resolveId;
    QList<TabItem*> _tabItems;
};

} // namespace pneumora
