/*
 * Copies a profile's named values onto an environment object through Qt's property system.
 */
#include "RenderingProfile.h"

#include <QDebug>
#include <QMetaProperty>

namespace pneumora {

void RenderingProfile::ApplyTo(QObject* environment) const {
    if (environment == nullptr) {
        return;
    }
    const QMetaObject* meta = environment->metaObject();
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        const int index = meta->indexOfProperty(value.key().toUtf8().constData());
        // A negative index means an unknown name and stops the check before the write. A refused
        // write, such as to a read-only property, gives the same warning, and the loop goes on.
        if (index < 0 || !meta->property(index).write(environment, value.value())) {
            qWarning().noquote() << "Rendering profile: the environment takes no" << value.key();
        }
    }
}

} // namespace pneumora
