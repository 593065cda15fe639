#pragma once

#include "CameraEventType.h"
#include "CameraFraming.h"
#include "CameraTween.h"
#include "Component.h"
#include "EventManager.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace platform {
class SceneManager;
}

namespace pneumora {

class mdlCameraTarget;

// Flies the room's camera to the device's screen, until the screen fills the view, and back to the home
// pose. The flight moves (sine ease-out), turns (exponential ease-in) and widens the field of view from
// the room's to the screen's (quadratic ease-in) in `animateTime`; where it ends the culling mask turns
// to `uiMask`, which the scene reads to show the screen flat. Going home sets `mainMask` at once.
// Everything runs on the frame loop's time.
class mdlCameraManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CameraManager)
    Q_PROPERTY(
        QObject* selectedCamera READ selectedCamera WRITE setSelectedCamera NOTIFY selectedCameraChanged)
    Q_PROPERTY(double animateTime MEMBER AnimateTime NOTIFY settingsChanged)
    Q_PROPERTY(double mainFOV MEMBER MainFOV NOTIFY settingsChanged)
    Q_PROPERTY(double uiFOV MEMBER UIFOV NOTIFY settingsChanged)
    Q_PROPERTY(int mainMask MEMBER MainMask NOTIFY settingsChanged)
    Q_PROPERTY(int uiMask MEMBER UIMask NOTIFY settingsChanged)
    Q_PROPERTY(int cullingMask READ cullingMask NOTIFY cullingMaskChanged)
    Q_PROPERTY(bool flying READ isFlying NOTIFY flyingChanged)

public:
    explicit mdlCameraManager(QObject* parent = nullptr);
    ~mdlCameraManager() override;

    double AnimateTime = 1.0;
    double MainFOV = 23.82513;
    double UIFOV = 60.0;
    int MainMask = 1;
    int UIMask = 2;
    bool IsPositioningCamera = false;

    QObject* selectedCamera() const;
    void setSelectedCamera(QObject* camera);
    int cullingMask() const { return m_CullingMask; }
    bool isFlying() const { return m_Move.has_value() && m_Move->isRunning(); }

    // Asks on the camera bus for the flight to the screen, as the patient panel does when it first closes.
    Q_INVOKABLE void RequestAnimateToVentilator();
    Q_INVOKABLE void OnAnimateToVentilator();
    Q_INVOKABLE void OnAnimateToHome();
    Q_INVOKABLE void OnAnimateToVentilatorComplete();
    Q_INVOKABLE void OnFieldOfViewValueChange(double value);

Q_SIGNALS:
    void selectedCameraChanged();
    void settingsChanged();
    void cullingMaskChanged();
    void flyingChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    std::optional<room::CameraPose> TargetPose(const mdlCameraTarget& target) const;
    room::FramingView CurrentView() const;
    void StopTweens();
    void FlyTo(const room::CameraPose& goal, QEasingCurve::Type moveEasing, QEasingCurve::Type turnEasing,
               double fromFov, double toFov, QEasingCurve::Type fovEasing);
    void SetCullingMask(int mask);
    void OnAnimateToVentilatorEvent() { OnAnimateToVentilator(); }

    QPointer<QObject> SelectedCamera; // a 3D camera node
    EventManager<CameraEventType>* _cameraEventManager = nullptr;
    platform::SceneManager* m_Scenes = nullptr;
    int m_CullingMask = 1;
    std::optional<room::Tween<QVector3D>> m_Move;
    std::optional<room::Tween<QQuaternion>> m_Turn;
    std::optional<room::Tween<float>> m_FieldOfView;
};

} // namespace pneumora
