#include "TabItem.h"

namespace pneumora {

void TabItem::setTabButton(QObject* button) {
    _tabButton = button;
    Q_EMIT changed();
}

void TabItem::setTabView(QObject* view) {
    _tabView = view;
    Q_EMIT changed();
}

} // namespace pneumora
