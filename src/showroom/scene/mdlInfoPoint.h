#pragma once

#include "Component.h"
#include "InfoPointTexts.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

Q_MOC_INCLUDE("mdlInspectionController.h")

class mdlInspectionController;

namespace InfoPointStates {
Q_NAMESPACE
QML_NAMED_ELEMENT(InfoPointState)
// Normal; the pointer over it; the button held on it; its tooltip open; visited (opened and closed).
enum class State { Normal = 0, Hover = 1, Pressed = 2, Active = 3, Disabled = 4 };
Q_ENUM_NS(State)
// The side of the tooltip that carries the arrow.
enum class PivotPosition { Up = 0, Down = 1, Left = 2, Right = 3 };
Q_ENUM_NS(PivotPosition)
} // namespace InfoPointStates

// One info point on a part of a device: a marker that faces the camera, opens a tooltip with the
// part's text (page by page) and remembers that it was read.
class mdlInfoPoint : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(InfoPoint)
    Q_PROPERTY(int idInfo MEMBER IdInfo)
    Q_PROPERTY(pneumora::InfoPointStates::PivotPosition boardPivotPosition MEMBER boardPivotPosition)
    Q_PROPERTY(float boardPivotOffset MEMBER boardPivotOffset)
    Q_PROPERTY(pneumora::mdlInspectionController* inspectionController MEMBER inspectionController)
    Q_PROPERTY(pneumora::InfoPointStates::State state READ state NOTIFY stateChanged)

public:
    using State = InfoPointStates::State;
    using PivotPosition = InfoPointStates::PivotPosition;
    using platform::Component::Component;

    int IdInfo = 0;
    PivotPosition boardPivotPosition = PivotPosition::Right;
    float boardPivotOffset = 0.5F;
    QPointer<mdlInspectionController> inspectionController;
    QList<mdlInfoPointsText> InfoPointsTexts;
    int IdInfoSelected = 0;
    bool hasOpenInfo = false;
    State m_State = State::Normal;
    State m_StateBeforeHover = State::Normal;
    State m_StateBeforePressed = State::Normal;

    State state() const { return m_State; }
    void SetState(State state);
    void ShowInfo();
    void HideInfo();
    void ToggleInfo();
    void NexTextInfo();
    void RestoreBeforeHoverState();
    void RestoreBeforePressedState();
    // Turns the marker to face the way the camera faces.
    void FaceCamera(QObject* camera);

Q_SIGNALS:
    void stateChanged();

protected:
    void onStarted() override { m_State = State::Normal; }
};

} // namespace pneumora
