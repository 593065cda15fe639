import QtQuick
import Pneumora.Style
import Pneumora.Framework.Events
import Pneumora.Framework.Composition
import Pneumora.Shell
import "../documents"
import "../panels"

// The scene the window opens on. It stays for the whole run, above every content scene: its context
// handler disposes the composition root at the end, its locale loader loads the application's
// languages once, its scene flow moves between the content scenes, and the loading screen and the
// popups it holds cover whatever is loaded below them.
Item {
    objectName: "FirstScene"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    DIContextHandler {}
    LocalizationManager {
        objectName: "LocalizationManager"
    }
    AddressableManager {
        persistAcrossSceneLoads: true
        scenesWorkflow: "assets/ScenesWorkflow.json"
        startupScene: AddressableScene.OnBoarding
        loadingLocaleStatusStr: "Loading languages"
    }

    // Above the loading screen: a failed download asks while the screen still covers the window.
    PopupLayer {
        z: 100
        // Only the popup takes taps; while none is up, they reach the scenes below.
        pickable: false
    }

    // Holding Q quits; the scenes here have no light probes to keep up to date.
    WindowQuit {}
    LightProbesUpdater {}

    // The splash while the application starts, below the loading screen: once that closes, the
    // product's header over a picture of the showroom grows a little and fades into the first scene.
    SplashDocument {}

    LoadingDocument {
        id: loadingDocument
        objectName: "LoadingPanel"

        LoadingPanelManager {
            uiDocument: loadingDocument
        }
    }


}
