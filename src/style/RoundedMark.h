#pragma once

#include "SoftShape.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A small filled rectangle with rounded corners and a soft edge about a device pixel wide all round, as
// one coloured-vertex mesh: a fan from the middle to its outline and a thin band that fades out beyond
// it. It looks as an antialiased Rectangle does, but under a rotation that Rectangle's smoothing needs
// the full matrix and draws apart, with a program of its own, while this mesh merges with the others.
// For the turned ticks on the dials.
class RoundedMark : public SoftShape {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RoundedMark(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
};

} // namespace pneumora
