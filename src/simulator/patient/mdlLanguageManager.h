#pragma once

#include "AddressableLoadingEventType.h"
#include "Component.h"
#include "EventManager.h"
#include "LocalizationMessages.h"
#include "LocalizeEventType.h"
#include "SimulatorSeams.h"
#include "mdlLanguageData.h"

#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

class VentilatorLanguageLoadedEventMessage;

// The display units the user chose for pressure (hPa 0, mbar 1, cmH2O 2), CO2 (mmHg 0, Torr 1, kPa 2)
// and length (cm 0, inch 1), as the ventilator-profile preferences hold them.
class IDisplayUnitChoice {
public:
    virtual ~IDisplayUnitChoice() = default;
    virtual int Pressure() const = 0;
    virtual int CO2() const = 0;
    virtual int Length() const = 0;
};

// A label of the ventilator screen that shows a translated text and fetches it again on a new language.
class ITranslatedLabel {
public:
    virtual ~ITranslatedLabel() = default;
    virtual void RefreshText() = 0;
};

// The ventilator screen's language: it asks for the selected language's table as it starts, takes
// every table that arrives (a live switch), answers texts by id with the unit ids replaced by those of
// the user's units, and makes every translated label fetch its text again.
class mdlLanguageManager : public platform::Component, public ITranslations {
    Q_OBJECT
    QML_NAMED_ELEMENT(LanguageManager)
    Q_PROPERTY(bool debugUnitMappings MEMBER DebugUnitMappings)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)

public:
    explicit mdlLanguageManager(QObject* parent = nullptr);
    ~mdlLanguageManager() override;

    // When set, every unit id answers "XXX", so unit texts stand out on the screen.
    bool DebugUnitMappings = false;
    // The preferences that choose the unit texts; without them unit ids stay as asked.
    void SetSettingsManager(const IDisplayUnitChoice* settings) { SettingsManager = settings; }

    QString GetTranslatedText(int languageId) const;
    QString translatedText(int languageId) const override { return GetTranslatedText(languageId); }
    int RemapUnitsLanguageIDs(int languageId) const;
    int GetPressureLanguageID() const;
    int GetCo2LanguageID() const;
    int GetLengthLanguageID() const;
    void UpdateLabels();
    // The text of an id for scene bindings; languageChanged follows every table taken.
    Q_INVOKABLE QString text(int languageId) const { return GetTranslatedText(languageId); }
    QString languageCode() const;

    // Takes a table as the selected language (what the loaded-language announcement does).
    void ApplyLanguage(std::shared_ptr<const mdlLanguageData> language);
    const mdlLanguageData* SelectedLanguage() const { return _selectedMdlLanguageData.get(); }

Q_SIGNALS:
    void languageChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onStarted() override;
    void onDisabled() override;

private:
    void OnLanguageLoaded(VentilatorLanguageLoadedEventMessage& message);

    std::shared_ptr<const mdlLanguageData> _selectedMdlLanguageData;
    const IDisplayUnitChoice* SettingsManager = nullptr;
    EventManager<AddressableLoadingEventType>* _contentLoading = nullptr;
    EventManager<LocalizeEventType>* _localization = nullptr;
    LocalizationRequestEventMessage _request;
};

} // namespace pneumora
