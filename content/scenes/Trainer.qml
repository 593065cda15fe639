import QtQuick
import Pneumora.Framework.Events
import "." as Scenes
import "../training"

// The trainer scene: the whole simulator with the guided training above it. The ventilator's screen
// leaves room for the training column at the right.
Scenes.Simulator {
    id: trainer
    objectName: "TrainerScene"
    sceneKind: AddressableScene.Trainer
    screenRightMargin: training.columnWidth

    TrainingLayer {
        id: training
        scene: trainer
    }
}
