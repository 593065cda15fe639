#pragma once

#include "Component.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Places a view's item at an editor-set start position, in its parent's coordinates, when created.
class UIViewAdapter : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useCustomStartPosition MEMBER _useCustomStartPosition NOTIFY settingsChanged)
    Q_PROPERTY(QPointF customStartPosition MEMBER _customStartPosition NOTIFY settingsChanged)
    Q_PROPERTY(StartupBehaviour startupBehaviour MEMBER _startupBehaviour NOTIFY settingsChanged)

public:
    // Editor data that no step reads yet.
    enum class StartupBehaviour { None = 0, Hide = 1 };
    Q_ENUM(StartupBehaviour)

    explicit UIViewAdapter(QObject* parent = nullptr)
        : platform::Component(parent) {}

Q_SIGNALS:
    void settingsChanged();

protected:
    void onCreated() override;

private:
    bool _useCustomStartPosition = false;
    QPointF _customStartPosition;
    StartupBehaviour _startupBehaviour = StartupBehaviour::None;
};

} // namespace pneumora
