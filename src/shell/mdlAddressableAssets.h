#pragma once

#include "mdlVentilatorId.h"

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

namespace pneumora {

// The content addresses of the simulator and trainer scenes (an editor-set JSON asset): the definition
// data per device model and software version, the environments, the scenarios and the ventilator-screen
// translation tables.
struct mdlVentilatorAddressable {
    mdlVentilatorId ventilatorId = mdlVentilatorId::None;
    mdlVentilatorSoftwareVersion ventilatorSoftwareVersion = mdlVentilatorSoftwareVersion::None;
    QString ventilatorData;
};

struct mdlEnvironmentAddressable {
    QString environmentName;
    int environmentId = 0;
    QString environmentScene;
};

struct mdlScenarioAddressable {
    QString scenarioName;
    QString scenarioData;
};

struct mdlLanguageAddressable {
    QString languageCode;
    QString languageData;
};

struct mdlAddressableAssets {
    QList<mdlVentilatorAddressable> ventilators;
    QList<mdlEnvironmentAddressable> environments;
    QList<mdlScenarioAddressable> scenarios;
    QList<mdlLanguageAddressable> languages;

    // Bad entries are reported with the asset and the field and left out.
    static mdlAddressableAssets Read(const nlohmann::ordered_json& asset, const QString& address);
};

// The loading screen's status keys for each step of the content loading.
struct mdlAddressableAssetsLoadingStatusStrings {
    QString loadingEnvironment;
    QString loadingVentilatorData;
    QString loadingScenarios;
    QString instantiatingVentilator;
    QString activatingScene;

    static mdlAddressableAssetsLoadingStatusStrings Read(const nlohmann::ordered_json& asset,
                                                         const QString& address);
};

} // namespace pneumora
