/*
 * Turns parsed JSON into the training and tutorial records without ever rejecting a document. The
 * small helpers at the top check the type of each value and give an empty text, an empty list or a
 * fallback where it is missing or of another kind; the readers above them only name the keys and
 * nest from module to task to action. Texts shown to the user pass through localizedText, while
 * names, file names and triggers are read as plain strings.
 */
#include "TrainingData.h"

#include "EnumNames.h"

namespace pneumora {

namespace {

using Json = nlohmann::ordered_json;

// Gives null for a missing key and also for an object that is no object, so lookups can be
// chained: a module without "Hint" yields a null hint, whose "Title" is null in turn and reads as
// an empty text. The result refers into the given JSON, which must outlive it.
const Json& field(const Json& object, const char* key) {
    static const Json none;
    if (!object.is_object()) {
        return none;
    }
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

QString textOf(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

bool flag(const Json& object, const char* key, bool fallback) {
    const Json& value = field(object, key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

double number(const Json& object, const char* key, double fallback) {
    const Json& value = field(object, key);
    return value.is_number() ? value.get<double>() : fallback;
}

// An entry that is not a string becomes an empty text instead of being dropped, so the others keep
// their positions.
QStringList texts(const Json& object, const char* key) {
    QStringList list;
    const Json& values = field(object, key);
    if (values.is_array()) {
        for (const Json& value : values) {
            list.append(textOf(value));
        }
    }
    return list;
}

// Anything but an array counts as empty, since the JSON library would also iterate over an
// object's values or treat a single number as one element.
const Json& elements(const Json& object, const char* key) {
    static const Json empty = Json::array();
    const Json& values = field(object, key);
    return values.is_array() ? values : empty;
}

Action readAction(const Json& json, const QString& language) {
    Action action;
    action.Name = localizedText(json, "Name", language);
    const Json& hint = field(json, "Hint");
    action.Hint.Title = localizedText(hint, "Title", language);
    action.Hint.Description = localizedText(hint, "Description", language);
    // The fallback 1 is HintPosition::Down, the same default that TrainingHint has.
    action.Hint.Position = static_cast<HintPosition>(static_cast<int>(number(hint, "Position", 1)));
    action.HasConfirmButton = flag(json, "HasConfirmButton", false);
    action.UseExactCircleButtonValue = flag(json, "UseExactCircleButtonValue", false);
    // A name the enum does not know ends as Invalid rather than as an error.
    action.VentilatorParameterType =
        enumFromName<mdlVentilatorParameterType>(textOf(field(json, "VentilatorParameterType")).toStdString())
            .value_or(mdlVentilatorParameterType::Invalid);
    action.ExpectedValue = static_cast<float>(number(json, "ExpectedValue", 0.0));
    return action;
}

mdlTrainingModuleData readModule(const Json& json, const QString& language) {
    mdlTrainingModuleData module;
    module.Name = localizedText(json, "Name", language);
    module.Description = localizedText(json, "Description", language);
    // The fallbacks here repeat the member defaults of mdlTrainingModuleData; a change to one
    // needs the other. Id is not read: it stays 0 until the manager numbers the modules.
    module.HasTaskProgress = flag(json, "HasTaskProgress", true);
    module.HasVideo = flag(json, "HasVideo", false);
    module.VideoFile = textOf(field(json, "VideoFile"));
    module.VideoPreviewFile = textOf(field(json, "VideoPreviewFile"));
    module.HasTimeHint = flag(json, "HasTimeHint", false);
    module.TimeHint = localizedText(json, "TimeHint", language);
    module.HasButtons = flag(json, "HasButtons", true);
    module.ShowClinicalCase = flag(json, "ShowClinicalCase", false);
    for (const Json& taskJson : elements(json, "Tasks")) {
        Task task;
        task.Name = localizedText(taskJson, "Name", language);
        for (const Json& actionJson : elements(taskJson, "Actions")) {
            task.Actions.push_back(readAction(actionJson, language));
        }
        module.Tasks.push_back(std::move(task));
    }
    return module;
}

} // namespace

// A plain string is returned for any language. In a language object an empty text counts as
// missing: with {"en": "Start", "de": ""} and "de" the result is "Start".
QString localizedText(const Json& object, const char* key, const QString& language) {
    const Json& value = field(object, key);
    if (!value.is_object()) {
        return textOf(value);
    }
    // Only the first two letters count, so "DE-at" looks up "de". The key is a temporary that
    // lives to the end of this statement; the lookup's result refers to the value, not to the key.
    const QString chosen = textOf(field(value, language.toLower().left(2).toStdString().c_str()));
    return chosen.isEmpty() ? textOf(field(value, "en")) : chosen;
}

mdlVentilatorTrainingData readTrainingData(const Json& json, const QString& language) {
    mdlVentilatorTrainingData data;
    data.Name = localizedText(json, "Name", language);
    data.Revision = textOf(field(json, "Revision"));
    data.Instructions = localizedText(json, "Instructions", language);
    data.VideoFolder = textOf(field(json, "VideoFolder"));
    const Json& clinical = field(json, "ClinicalCase");
    data.ClinicalCase.Description = localizedText(clinical, "Description", language);
    const Json& patient = field(clinical, "PatientData");
    // Filled by position: the order must follow the members of ClinicalPatientData, as six texts
    // in a wrong order would still compile.
    data.ClinicalCase.PatientData = {
        localizedText(patient, "Gender", language), localizedText(patient, "Age", language),
        localizedText(patient, "Height", language), localizedText(patient, "Weight", language),
        localizedText(patient, "BMI", language),    localizedText(patient, "Activity", language)};
    data.ClinicalCase.XRayDiagnosis = localizedText(clinical, "XRayDiagnosis", language);
    data.ClinicalCase.CTScanDiagnosis = localizedText(clinical, "CTScanDiagnosis", language);
    data.ClinicalCase.XRayPictures = texts(clinical, "XRayPictures");
    data.ClinicalCase.CTScanPictures = texts(clinical, "CTScanPictures");
    for (const Json& module : elements(json, "Modules")) {
        data.Modules.push_back(readModule(module, language));
    }
    return data;
}

TutorialData readTutorialData(const Json& json, const QString& language) {
    TutorialData tutorial;
    tutorial.Name = textOf(field(json, "Name"));
    for (const Json& stageJson : elements(json, "Stages")) {
        TutorialStageData stage;
        stage.Name = textOf(field(stageJson, "Name"));
        stage.Target = textOf(field(stageJson, "Target"));
        // Only the hint is translated; a language object given as a name, target or trigger would
        // read as empty.
        stage.HintText = localizedText(stageJson, "Hint", language);
        stage.Blockers = texts(stageJson, "Blockers");
        const Json& trigger = field(stageJson, "Trigger");
        stage.TriggerButton = textOf(field(trigger, "Button"));
        stage.TriggerNotification = textOf(field(trigger, "Notification"));
        tutorial.Stages.push_back(std::move(stage));
    }
    return tutorial;
}

} // namespace pneumora
