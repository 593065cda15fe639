#pragma once

#include "IUserSettings.h"
#include "ObservableProperty.h"

#include <memory>

namespace pneumora {

// Told when a setting property was loaded or saved, so that it can apply the value (full screen, v-sync).
template <typename T> class IAppSettingsPropertyListener {
public:
    virtual ~IAppSettingsPropertyListener() = default;
    virtual void ApplyOnSave(mdlUserSettingType userSettingType, T val) = 0;
    virtual void ApplyOnLoad(mdlUserSettingType userSettingType, T val) = 0;
};

// Converts an int setting to the text it is stored as, and back.
class IAppSettingsTransformer {
public:
    virtual ~IAppSettingsTransformer() = default;
    virtual int From(const QString& stringVal) = 0;
    virtual QString To(int val) = 0;
};

// One persisted application preference. LoadAndInitialize reads the store and remembers the value as the
// one to revert to; Save stores a new value at once and tells the listener; RevertAndSave saves the
// remembered value (the preferences' cancel). Load alone reads and informs the listener, nothing more.
template <typename T> class AppSettingsPropertyBase {
public:
    AppSettingsPropertyBase(std::shared_ptr<IUserSettings> settings, mdlUserSettingType type)
        : _settings(std::move(settings))
        , _userSettingType(type) {}
    virtual ~AppSettingsPropertyBase() = default;

    IAppSettingsPropertyListener<T>* Listener = nullptr;
    mdlUserSettingType UserSettingType() const { return _userSettingType; }

    void LoadAndInitialize() {
        _originalValue = Load();
        AssignValueInternal(_originalValue);
    }
    void RevertAndSave() { Save(_originalValue); }
    virtual T Load() = 0;
    virtual void Save(T val) = 0;

protected:
    virtual void AssignValueInternal(T val) = 0;
    void Loaded(T val) {
        if (Listener != nullptr) {
            Listener->ApplyOnLoad(_userSettingType, val);
        }
    }
    void Saved(T val) {
        if (Listener != nullptr) {
            Listener->ApplyOnSave(_userSettingType, val);
        }
    }

    std::shared_ptr<IUserSettings> _settings;
    mdlUserSettingType _userSettingType;
    T _originalValue{};
};

// A bool stored as 1 or 0; absent reads as true.
class AppSettingsPropertyBool final : public AppSettingsPropertyBase<bool> {
public:
    using AppSettingsPropertyBase::AppSettingsPropertyBase;
    bool Value = false;
    bool Load() override;
    void Save(bool val) override;

protected:
    void AssignValueInternal(bool val) override { Value = val; }
};

// An int in an observable, whose subscribers hear every change; absent reads as 1. With a transformer
// the int is stored as the text the transformer makes of it.
class AppSettingsObservablePropertyInt final : public AppSettingsPropertyBase<int> {
public:
    AppSettingsObservablePropertyInt(std::shared_ptr<IUserSettings> settings, mdlUserSettingType type,
                                     std::shared_ptr<IAppSettingsTransformer> transformer = nullptr)
        : AppSettingsPropertyBase(std::move(settings), type)
        , _transformer(std::move(transformer)) {}
    ObservableProperty<int> Value{1};
    int Load() override;
    void Save(int val) override;

protected:
    void AssignValueInternal(int val) override { Value.SetValue(val); }

private:
    std::shared_ptr<IAppSettingsTransformer> _transformer;
};

} // namespace pneumora
