#pragma once

#include "AssetLoad.h"
#include "EventMessageBase.h"

#include <QList>
#include <memory>

namespace pneumora {

// A data asset as the content loader hands it on: its address and parsed document. The definition data,
// scenario and translation readers take their records from it.
using LoadedAsset = std::shared_ptr<const platform::AssetLoad>;

// VENTILATOR_DATA_LOADED on the ventilator bus: the definition data of the device in the scene. A receiver
// that refuses the data writes why into `Refusal` (naming the file and the field), so that the content
// loader shows the error instead of opening the simulator on it.
class VentilatorDataLoadedEventMessage final : public EventMessageBase<VentilatorDataLoadedEventMessage> {
public:
    LoadedAsset VentilatorData;
    QString Refusal;

    void Init() override {
        EventMessageBase<VentilatorDataLoadedEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() {
        VentilatorData.reset();
        Refusal.clear();
    }

    static EventMessageHandle<VentilatorDataLoadedEventMessage> GetPooled(LoadedAsset ventilatorData) {
        auto message = EventMessageBase<VentilatorDataLoadedEventMessage>::GetPooled();
        message->VentilatorData = std::move(ventilatorData);
        return message;
    }
};

// SCENARIOS_LOADED on the content-loading bus: every scenario, in the order of the address list.
class ScenariosLoadedEventMessage final : public EventMessageBase<ScenariosLoadedEventMessage> {
public:
    QList<LoadedAsset> Scenarios;

    void Init() override {
        EventMessageBase<ScenariosLoadedEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { Scenarios.clear(); }

    static EventMessageHandle<ScenariosLoadedEventMessage> GetPooled(QList<LoadedAsset> scenarios) {
        auto message = EventMessageBase<ScenariosLoadedEventMessage>::GetPooled();
        message->Scenarios = std::move(scenarios);
        return message;
    }
};

// VENTILATOR_LANGUAGE_LOADED on the content-loading bus: the ventilator screen's translation table.
class VentilatorLanguageLoadedEventMessage final
    : public EventMessageBase<VentilatorLanguageLoadedEventMessage> {
public:
    LoadedAsset LanguageData;

    void Init() override {
        EventMessageBase<VentilatorLanguageLoadedEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { LanguageData.reset(); }

    static EventMessageHandle<VentilatorLanguageLoadedEventMessage> GetPooled(LoadedAsset languageData) {
        auto message = EventMessageBase<VentilatorLanguageLoadedEventMessage>::GetPooled();
        message->LanguageData = std::move(languageData);
        return message;
    }
};

} // namespace pneumora
