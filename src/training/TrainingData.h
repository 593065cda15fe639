#pragma once

// The training data of one device model: the menu's title and instructions, the clinical case and the
// modules with their tasks and actions, read from a JSON asset. Texts may be given per language
// ({"en": "...", "de": "..."}); the reader picks the language asked for, else English. The records are
// values: a scene copies the asset's data and changes only its copy while it runs, so nothing of one
// visit's progress reaches the next.

#include "VentilatorParameterType.h"

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <vector>

namespace pneumora {

enum class HintPosition { Up = 0, Down = 1, Left = 2, Right = 3 };

struct TrainingHint {
    QString Title;
    QString Description;
    HintPosition Position = HintPosition::Down;
};

struct Action {
    QString Name;
    TrainingHint Hint;
    bool HasConfirmButton = false;
    bool UseExactCircleButtonValue = false;
    mdlVentilatorParameterType VentilatorParameterType = mdlVentilatorParameterType::Invalid;
    float ExpectedValue = 0.0F;
};

struct Task {
    QString Name;
    int CompletedActions = 0;
    std::vector<Action> Actions;
};

struct mdlTrainingModuleData {
    QString Name;
    QString Description;
    int CompletedTasks = 0;
    bool HasTaskProgress = true;
    bool HasVideo = false;
    QString VideoFile;
    QString VideoPreviewFile;
    bool HasTimeHint = false;
    QString TimeHint;
    bool HasButtons = true;
    bool ShowClinicalCase = false;
    bool ClinicalCaseShown = false;
    std::vector<Task> Tasks;
    int Id = 0;
};

struct ClinicalPatientData {
    QString Gender;
    QString Age;
    QString Height;
    QString Weight;
    QString BMI;
    QString Activity;
};

struct ClinicalCaseData {
    QString Description;
    ClinicalPatientData PatientData;
    QString XRayDiagnosis;
    QString CTScanDiagnosis;
    QStringList XRayPictures;
    QStringList CTScanPictures;
};

struct mdlVentilatorTrainingData {
    QString Name;
    QString Revision;
    QString Instructions;
    QString VideoFolder;
    ClinicalCaseData ClinicalCase;
    std::vector<mdlTrainingModuleData> Modules;

    // Authoring import; the running application reads the asset as it is.
    void Import() {}
};

// One step of the tutorial that leads through the clinical case: the control it needs (an objectName of
// the scene), the hint shown on request, the areas that must not be touched, and what ends it: a click
// on a button (by objectName) or a named notification.
struct TutorialStageData {
    QString Name;
    QString Target;
    QString HintText;
    QStringList Blockers;
    QString TriggerButton;
    QString TriggerNotification;
};

struct TutorialData {
    QString Name;
    std::vector<TutorialStageData> Stages;
};

// A text field in the language of `language` ("en", "de"), English when that one is missing.
QString localizedText(const nlohmann::ordered_json& object, const char* key, const QString& language);

mdlVentilatorTrainingData readTrainingData(const nlohmann::ordered_json& json, const QString& language);
TutorialData readTutorialData(const nlohmann::ordered_json& json, const QString& language);

} // namespace pneumora
