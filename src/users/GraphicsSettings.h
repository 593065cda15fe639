#pragma once

#include "AppSettingsProperty.h"

#include <QMetaObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <memory>

class QQuickItem;
class QWindow;

namespace platform {
class ToggleWidget;
}

namespace pneumora {

class PneumoraButtonGroup;
class PneumoraDropdownField;

// One window size the application offers, with the screen's refresh rate.
struct ResolutionData {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    friend bool operator==(const ResolutionData&, const ResolutionData&) = default;
};

// Applies the graphics choices to the application's window. The display mode of the screen is not
// switched: a "resolution" is a window size, listed ascending with the screen's own size last, and the
// panel's list is that order reversed (index 0 is the screen's size).
class IGraphicsService {
public:
    virtual ~IGraphicsService() = default;
    virtual void ApplyFullScreen(bool val) = 0;
    // V-sync is fixed when the window is made: the choice is stored and applies at the next start.
    virtual void ApplyVSync(bool val) = 0;
    virtual void ApplyDisplayResolutionForIndex(int index, bool fullScreen) = 0;
    virtual QStringList GetResolutions() const = 0;
    virtual QString GetJsonResolutionDataForIndex(int index) const = 0;
    virtual int GetCurrentIndexFromJsonResolutionData(const QString& jsonResolutionData) const = 0;
};

class PlatformGraphicsService final : public IGraphicsService {
public:
    // The sizes of the window's screen; a window-less run offers one 1920x1080 entry.
    explicit PlatformGraphicsService(QWindow* window);
    void ApplyFullScreen(bool val) override;
    void ApplyVSync(bool val) override;
    void ApplyDisplayResolutionForIndex(int index, bool fullScreen) override;
    QStringList GetResolutions() const override;
    QString GetJsonResolutionDataForIndex(int index) const override;
    int GetCurrentIndexFromJsonResolutionData(const QString& jsonResolutionData) const override;

    // In the engine's order: ascending, the screen's own size last.
    static QVector<ResolutionData> WindowSizes(QSize screen, int refreshRate);

private:
    ResolutionData entry(int index) const;

    QPointer<QWindow> _window;
    QVector<ResolutionData> _resolutions; // panel order
    ResolutionData _current;
};

class GraphicsServiceAppSettingsTransformer final : public IAppSettingsTransformer {
public:
    explicit GraphicsServiceAppSettingsTransformer(const IGraphicsService& service)
        : _service(service) {}
    int From(const QString& stringVal) override {
        return _service.GetCurrentIndexFromJsonResolutionData(stringVal);
    }
    QString To(int val) override { return _service.GetJsonResolutionDataForIndex(val); }

private:
    const IGraphicsService& _service;
};

// The graphics choices: quality (0 optimized, else maximized), and on the desktop full screen, v-sync and
// the window size.
class GraphicsSettingsModel {
public:
    GraphicsSettingsModel(std::shared_ptr<IUserSettings> settings, std::shared_ptr<IGraphicsService> service,
                          bool isMobilePlatform);

    const bool IsMobilePlatform;
    std::shared_ptr<IGraphicsService> Service;
    AppSettingsPropertyBool FullScreenAppSettingsProperty;
    AppSettingsPropertyBool VSyncAppSettingsProperty;
    AppSettingsObservablePropertyInt GraphicsQualityAppSettingsObservableProperty;
    AppSettingsObservablePropertyInt DisplayResolutionSettingsProperty;

    void LoadAndInitializeGraphicsSettings();
    void RevertAndSaveGraphicsSettings();
};

class GraphicsSettingsPresenter;

class IGraphicsSettingsView {
public:
    virtual ~IGraphicsSettingsView() = default;
    virtual void InitializeUIElements(const QStringList& resolutionChoices, bool fullScreen, bool vSync,
                                      int graphicsQuality, int displayResolutionIndex,
                                      bool hideDisplaySection) = 0;
    virtual void RegisterUIElementsEvents(bool hideDisplaySection) = 0;
    virtual void UnregisterUIElementsEvents(bool hideDisplaySection) = 0;
};

// Applies the graphics model through the service and binds it to the preferences' controls. The root
// keeps one without a view for the run (it applies the stored settings at start) and builds one per panel.
class GraphicsSettingsPresenter final : public IAppSettingsPropertyListener<bool> {
public:
    explicit GraphicsSettingsPresenter(GraphicsSettingsModel& model);
    ~GraphicsSettingsPresenter() override;

    std::unique_ptr<IGraphicsSettingsView> View;

    void OnEnable();
    void OnDisable();
    void OnPreferencesOpened();
    void OnPreferencesCanceled();
    void GraphicsQualityButtonGroupValueChanged(int newValue);
    void ResolutionDropdownValueChanged(int index);
    void FullScreenToggleValueChanged(bool newValue);
    void VSyncToggleValueChanged(bool newValue);
    void ApplyOnLoad(mdlUserSettingType userSettingType, bool val) override;
    void ApplyOnSave(mdlUserSettingType userSettingType, bool val) override;

private:
    void GraphicsQualityChanged(int index);
    void DisplayResolutionChanged(int index);

    GraphicsSettingsModel& _model;
};

// The graphics section's controls.
class GraphicsSettingsView final : public IGraphicsSettingsView {
public:
    GraphicsSettingsView(GraphicsSettingsPresenter& presenter, PneumoraButtonGroup* quality,
                         platform::ToggleWidget* fullScreen, platform::ToggleWidget* vSync,
                         PneumoraDropdownField* resolution, QQuickItem* displayLabel);
    void InitializeUIElements(const QStringList& resolutionChoices, bool fullScreen, bool vSync,
                              int graphicsQuality, int displayResolutionIndex,
                              bool hideDisplaySection) override;
    void RegisterUIElementsEvents(bool hideDisplaySection) override;
    void UnregisterUIElementsEvents(bool hideDisplaySection) override;

private:
    GraphicsSettingsPresenter& _presenter;
    QPointer<PneumoraButtonGroup> _quality;
    QPointer<platform::ToggleWidget> _fullScreen;
    QPointer<platform::ToggleWidget> _vSync;
    QPointer<PneumoraDropdownField> _resolution;
    QPointer<QQuickItem> _displayLabel;
    QMetaObject::Connection _qualityConnection;
    QMetaObject::Connection _resolutionConnection;
    quint64 _fullScreenId = 0;
    quint64 _vSyncId = 0;
};

} // namespace pneumora
