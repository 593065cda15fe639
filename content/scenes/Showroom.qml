import QtQuick
import Pneumora.Users
import Pneumora.Users.Panels
import Pneumora.Bedside
import QtQuick3D
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Framework.Composition
import Pneumora.Framework.Events
import Pneumora.Framework.Panels
import Pneumora.Shell
import Pneumora.Room
import Pneumora.Showroom.Scene
import "../documents"
import "../panels"
import "../models/parts"
import "../models/devices"
import "environments"
import "showroom"

// The showroom: seven ventilators side by side on a plinth in a bright hall. The camera moves between
// the main view of the whole line-up, the close view of one device and its explore view; from the
// close and explore views the simulator starts for the chosen device (after a software-version choice
// where the device has two). Metres, y up; the line-up faces +z.
Item {
    id: showroom
    objectName: "ShowroomScene"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    // The whole line-up in view: far enough for every device to draw with few sides and segments. A zoom
    // to a device has full detail from its start; on the way back the detail drops once the view is wide.
    readonly property bool lineupFar: cameraController.activeViewLevel === ViewLevel.ViewLevel0 &&
                                      camera.fieldOfView > 45

    // Input: the mouse (or first touch), the navigation keys W, A, S, D and R, and touch gestures.
    MouseEventManager {}
    KeyboardEventManager {}
    GestureEventManager {}

    // The info-point texts of each device, read from their tables as the showroom loads.
    VentilatorInfoPoints { id: textsN7K; csvSource: "showroom/infopoints/n7k.csv"; name: "N7K" }
    VentilatorInfoPoints { id: textsY6; csvSource: "showroom/infopoints/y6.csv"; name: "Y6" }
    VentilatorInfoPoints { id: textsY7; csvSource: "showroom/infopoints/y7.csv"; name: "Y7" }
    VentilatorInfoPoints { id: textsZ9; csvSource: "showroom/infopoints/z9.csv"; name: "Z9" }
    VentilatorInfoPoints { id: textsW8; csvSource: "showroom/infopoints/w8.csv"; name: "W8" }
    VentilatorInfoPoints { id: textsQK7; csvSource: "showroom/infopoints/qk7.csv"; name: "QK7" }
    VentilatorInfoPoints { id: textsN7; csvSource: "showroom/infopoints/n7.csv"; name: "N7" }
    InfoPointsImporter {
        assets: [textsN7K, textsY6, textsY7, textsZ9, textsW8, textsQK7, textsN7]
    }
    // The info points' looks: white at rest, the accent while open, grey once read.
    InfoPointsGlobalSetting {
        id: pointLook
        circleColorActive: "#2FB8C6"
        crosshairColorActive: "#FFFFFF"
        circleColorDisabled: "#9AA4AE"
        crosshairColorDisabled: "#FFFFFF"
        crosshairColorNormal: "#1C6F78"
        crosshairColorHover: "#1C6F78"
        crosshairColorPressed: "#1C6F78"
        circleColorHover: "#E6FAFC"
        circleColorPressed: "#BDEFF4"
        shadowColorNormal: Qt.rgba(0, 0, 0, 0.35)
        shadowColorHover: Qt.rgba(0, 0, 0, 0.45)
        shadowColorPressed: Qt.rgba(0, 0, 0, 0.45)
        shadowColorActive: Qt.rgba(0, 0, 0, 0.45)
        shadowColorDisabled: Qt.rgba(0, 0, 0, 0.3)
    }

    // The line-up, in the order the camera steps through it.
    VentilatorsSet {
        id: lineup
        VentilatorItem {
            spawnPoint: spawn0
            device: VentilatorInfos {
                ventilatorId: 6
                name: "N7K"
                description: "The ventilator for the youngest patients: a small housing clamped to a pole beside the incubator, with fine steps for tiny volumes."
                explore: true
                simulator: true
                training: false
                hasSelectableSoftwareVersion: true
                ventilator: Component {
                    ShowroomDevice {
                        deviceModel: modelN7K
                        texts: textsN7K
                        look: pointLook
                        N7K { id: modelN7K; live: false; showHoses: false; coarse: showroom.lineupFar }
                    }
                }
            }
        }
        VentilatorItem {
            spawnPoint: spawn1
            device: VentilatorInfos {
                ventilatorId: 3
                name: "Y6"
                description: "The compact ventilator for the general ward and the recovery room: small, light and quick to set up."
                explore: true
                simulator: true
                training: false
                hasSelectableSoftwareVersion: false
                ventilator: Component {
                    ShowroomDevice {
                        deviceModel: modelY6
                        texts: textsY6
                        look: pointLook
                        Y6 { id: modelY6; live: false; showHoses: false; coarse: showroom.lineupFar }
                    }
                }
            }
        }
        VentilatorItem {
            spawnPoint: spawn2
            device: VentilatorInfos {
                ventilatorId: 2
                name: "Y7"
                description: "The large intensive-care ventilator with the widest screen, for long and complex ventilation."
                explore: true
                simulator: true
                training: false
                hasSelectableSoftwareVersion: true
                ventilator: Component {
                    ShowroomDevice {
                        deviceModel: modelY7
                        texts: textsY7
                        look: pointLook
                        Y7 { id: modelY7; live: false; showHoses: false; coarse: showroom.lineupFar }
                    }
                }
            }
        }
        VentilatorItem {
            spawnPoint: spawn3
            device: VentilatorInfos {
                ventilatorId: 1
                name: "Z9"
                description: "The intensive-care ventilator with the adaptive modes and the closed-loop ventilation, from the newborn to the adult."
                explore: true
                simulator: true
                training: false
                hasSelectableSoftwareVersion: false
                ventilator: Component {
                    ShowroomDevice {
                        deviceModel: modelZ9
                        texts: textsZ9
                        look: pointLook
                        Z9 { id: modelZ9; live: false; showHoses: false; coarse: showroom.lineupFar }
                    }
                }
            }
        }
        VentilatorItem {
            spawnPoint: spawn4
            device: VentilatorInfos {
                ventilatorId: 4
                name: "W8"
                description: "The upright ventilator for intensive care and intermediate care, with a large knob for gloved hands."
                explore: true
                simulator: true
                training: false
                hasSelectableSoftwareVersion: false
                ventilator: Component {
                    ShowroomDevice {
                        deviceModel: modelW8
                        texts: textsW8
                        look: pointLook
                        W8 { id: modelW8; live: false; showHoses: false; coarse: showroom.lineupFar }
                    }
                }
            }
        }
        VentilatorItem {
            spawnPoint: spawn5
            device: VentilatorInfos {
                ventilatorId: 5
                name: "QK7"
                description: "The transport ventilator in its bumper frame, on a cart for transfers in the hospital."
                explore: true
                simulator: true
                training: false
                hasSelectableSoftwareVersion: true
                ventilator: Component {
                    ShowroomDevice {
                        deviceModel: modelQK7
                        texts: textsQK7
                        look: pointLook
                        QK7 { id: modelQK7; live: false; showHoses: false; coarse: showroom.lineupFar }
                    }
                }
            }
        }
        VentilatorItem {
            spawnPoint: spawn6
            device: VentilatorInfos {
                ventilatorId: 7
                name: "N7"
                description: "The wide ventilator with its screen at the left and every control at the right hand."
                explore: true
                simulator: true
                training: false
                hasSelectableSoftwareVersion: true
                ventilator: Component {
                    ShowroomDevice {
                        deviceModel: modelN7
                        texts: textsN7
                        look: pointLook
                        N7 { id: modelN7; live: false; showHoses: false; coarse: showroom.lineupFar }
                    }
                }
            }
        }
    }

    View3D {
        id: view
        objectName: "ShowroomView"
        width: parent.width
        height: parent.height
        camera: camera
        // Drawn straight into the window below the panels: a software renderer saves the copy of a
        // whole frame that an offscreen view costs.
        renderMode: View3D.Underlay

        // The line-up is laid out for 16:9; other windows get black bars.
        AspectUtility {}

        environment: SceneEnvironment {
            id: showroomEnvironment
            backgroundMode: SceneEnvironment.Color
            clearColor: Qt.rgba(49 / 255, 77 / 255, 121 / 255, 1)
            // Shadow maps would cost the software renderer most of its frame rate; soft contact shadows
            // and light pools ground the devices instead. Edges and occlusion follow the quality (below).
            antialiasingMode: SceneEnvironment.NoAA
            tonemapMode: SceneEnvironment.TonemapModeFilmic
        }

        // Two looks, chosen by the graphics quality: the optimized one draws plain edges; the maximized
        // one draws the view larger and scales it down, which smooths the edges, and keeps speculars from
        // sparkling. Progressive and temporal smoothing draw the view again and again while anything in
        // it changes, as the room's live device screen always does (a journey in the room ran 16 times
        // slower), and multisampling and ambient occlusion would halve a software renderer's frame rate.
        RenderingManager {
            objectName: "RenderingManager"
            postProcessVolume: showroomEnvironment
            optimizedQualityProfile: RenderingProfile {
                values: ({ antialiasingMode: SceneEnvironment.NoAA, specularAAEnabled: false, aoStrength: 0 })
            }
            maximizedQualityProfile: RenderingProfile {
                values: ({ antialiasingMode: SceneEnvironment.SSAA, antialiasingQuality: SceneEnvironment.Medium,
                           specularAAEnabled: true, aoStrength: 0 })
            }
        }

        // The camera starts high and far, and glides to the first main-view point as the showroom opens.
        PerspectiveCamera {
            id: camera
            objectName: "MainCamera"
            SceneObject.tag: "MainCamera"
            position: Qt.vector3d(0, 2.6, 8.5)
            eulerRotation.x: -12
            fieldOfView: 60
            clipNear: 0.01
            clipFar: 60

            CameraController {
                id: cameraController
                manager: ventilators
                camera: camera
                view: view
                exploreCamera: exploreCamera
                enviroment: hall
                startPositionIndex: 3
                cameraStartPosition: [main0, main1, main2, main3, main4, main5, main6]
                cameraPosition: [close0, close1, close2, close3, close4, close5, close6]
            }
            ExploreCameraController {
                id: exploreCamera
                cameraController: cameraController
                fovMin: 5
                fovMax: 60
            }
        }

        DirectionalLight {
            eulerRotation: Qt.vector3d(-48, -24, 0)
            brightness: 1.05
            color: "#FFF9F0"
            ambientColor: "#5A6068"
            castsShadow: false
        }

        ShowroomHall { id: hall }

        Node {
            objectName: "Ventilators"
            id: ventilatorsParent
        }
        Node {
            objectName: "SpawnPoints"
            Node { id: spawn0; objectName: "SpawnPointN7K"; x: -3.90; y: 0.06 }
            Node { id: spawn1; objectName: "SpawnPointY6"; x: -2.60; y: 0.06 }
            Node { id: spawn2; objectName: "SpawnPointY7"; x: -1.30; y: 0.06 }
            Node { id: spawn3; objectName: "SpawnPointZ9"; x: 0.00; y: 0.06 }
            Node { id: spawn4; objectName: "SpawnPointW8"; x: 1.30; y: 0.06 }
            Node { id: spawn5; objectName: "SpawnPointQK7"; x: 2.60; y: 0.06 }
            Node { id: spawn6; objectName: "SpawnPointN7"; x: 3.90; y: 0.06 }
        }
        Node {
            objectName: "Spotlights"
            LightPool { id: pool0; objectName: "SpotlightN7K"; x: -3.90; y: 0.065 }
            LightPool { id: pool1; objectName: "SpotlightY6"; x: -2.60; y: 0.065 }
            LightPool { id: pool2; objectName: "SpotlightY7"; x: -1.30; y: 0.065 }
            LightPool { id: pool3; objectName: "SpotlightZ9"; x: 0.00; y: 0.065 }
            LightPool { id: pool4; objectName: "SpotlightW8"; x: 1.30; y: 0.065 }
            LightPool { id: pool5; objectName: "SpotlightQK7"; x: 2.60; y: 0.065 }
            LightPool { id: pool6; objectName: "SpotlightN7"; x: 3.90; y: 0.065 }
        }
        // The main view's points along the line, and each device's close-view point.
        Node {
            objectName: "MainViewPoints"
            Node { id: main0; x: -2.25; y: 1.55; z: 4.9; eulerRotation.x: -7 }
            Node { id: main1; x: -1.50; y: 1.55; z: 4.9; eulerRotation.x: -7 }
            Node { id: main2; x: -0.75; y: 1.55; z: 4.9; eulerRotation.x: -7 }
            Node { id: main3; x: 0.00; y: 1.55; z: 4.9; eulerRotation.x: -7 }
            Node { id: main4; x: 0.75; y: 1.55; z: 4.9; eulerRotation.x: -7 }
            Node { id: main5; x: 1.50; y: 1.55; z: 4.9; eulerRotation.x: -7 }
            Node { id: main6; x: 2.25; y: 1.55; z: 4.9; eulerRotation.x: -7 }
        }
        Node {
            objectName: "CloseViewPoints"
            Node { id: close0; x: -3.58; y: 1.15; z: 5.0; eulerRotation.x: -1.5 }
            Node { id: close1; x: -2.28; y: 1.15; z: 5.0; eulerRotation.x: -1.5 }
            Node { id: close2; x: -0.98; y: 1.15; z: 5.0; eulerRotation.x: -1.5 }
            Node { id: close3; x: 0.32; y: 1.15; z: 5.0; eulerRotation.x: -1.5 }
            Node { id: close4; x: 1.62; y: 1.15; z: 5.0; eulerRotation.x: -1.5 }
            Node { id: close5; x: 2.92; y: 1.15; z: 5.0; eulerRotation.x: -1.5 }
            Node { id: close6; x: 4.22; y: 1.15; z: 5.0; eulerRotation.x: -1.5 }
        }
    }

    VentilatorsManager {
        id: ventilators
        ventilatorsSet: lineup
        ventilatorsParent: ventilatorsParent
        spotLights: [pool0, pool1, pool2, pool3, pool4, pool5, pool6]
        exploreCameraController: exploreCamera
        exploreModeRaycast: picking
    }
    ExploreRaycast {
        id: picking
        cameraController: cameraController
        rayLength: 8
        // Info points are on layer 5.
        layerMaskInteract: 32
        layerMaskExclude: 5
        colliderTag: "InfoPoint"
    }
    InitialHelpPopup {}

    ShowroomDocument {
        objectName: "ShowroomPanels"
        view: view
    }
    SoftwareSelectionDocument {}
    StickyDocument {}
    WatermarkDocument {}
    HideEnvironmentDocument {}

    // Guided training: straight to the training without a portal, else after a login. A login leads on to
    // the scene the line-up chose.
    PneumoraButton {
        objectName: "ButtonGuidedTraining"
        anchors.right: parent.right
        anchors.rightMargin: Style.px(40)
        anchors.top: parent.top
        anchors.topMargin: Style.px(40)
        width: Style.px(460)
        text: "Guided training"
        showIcon: false
        onClicked: ventilators.ShowLoginUITraining()

        LocalizedTerm { term: "Guided training" }
    }
    PneumoraButton {
        objectName: "ButtonShowroomPreferences"
        anchors.right: parent.right
        anchors.rightMargin: Style.px(40) + Style.px(460) + Style.spacing
        anchors.top: parent.top
        anchors.topMargin: Style.px(40)
        width: Style.px(400)
        text: "Preferences"
        showIcon: false
        onClicked: openPreferences.Invoke()

        LocalizedTerm { term: "Preferences" }
    }
    UIEventSequence {
        id: openPreferences
        events: [UIEvents.OPEN_PREFERENCES_PANEL]
    }
    UserManager {
        onLoadSceneRequested: ventilators.OnLoadScene()
    }
    SettingsManager { id: profile }
    PreferencesLayer { settingsManager: profile }
    LoginLayer {}
    LoggedOffNote {}
}
