/*
 * Holds integers, texts and dates in three separate hashes keyed by setting type, behind the same
 * interface that UserSettingsWrapper implements. A set replaces the earlier entry of its type in
 * one hash. A read looks only in the hash of its own kind, so a value set as a text is not found
 * as an integer.
 */
#pragma once

#include "IUserSettings.h"

#include <QHash>

namespace pneumora {

// User settings kept in memory, to drive the preference models without the settings store.
class UserSettingsMock final : public IUserSettings {
public:
    explicit UserSettingsMock(QHash<mdlUserSettingType, int> ints)
        : m_Ints(std::move(ints)) {}
    UserSettingsMock(QHash<mdlUserSettingType, int> ints, QHash<mdlUserSettingType, QString> texts,
                     QHash<mdlUserSettingType, QDateTime> dates)
        : m_Ints(std::move(ints))
        , m_Texts(std::move(texts))
        , m_Dates(std::move(dates)) {}

    int GetUserSettingInt(mdlUserSettingType type, int defaultValue) override {
        return m_Ints.value(type, defaultValue);
    }
    void SetUserSettingInt(int value, mdlUserSettingType type) override { m_Ints.insert(type, value); }
    QString GetUserSettingString(mdlUserSettingType type) override {
        return m_Texts.value(type, QLatin1String(""));
    }
    void SetUserSettingString(const QString& value, mdlUserSettingType type) override {
        m_Texts.insert(type, value);
    }
    // A date that was not set reads as the present moment and is not stored, so two reads can
    // differ.
    QDateTime GetUserSettingDate(mdlUserSettingType type) override {
        return m_Dates.contains(type) ? m_Dates.value(type) : QDateTime::currentDateTime();
    }
    void SetUserSettingDate(const QDateTime& date, mdlUserSettingType type) override {
        m_Dates.insert(type, date);
    }
    // One type may have an entry in more than one hash, so it is removed from all three.
    void ClearUserSetting(mdlUserSettingType type) override {
        m_Ints.remove(type);
        m_Texts.remove(type);
        m_Dates.remove(type);
    }

private:
    QHash<mdlUserSettingType, int> m_Ints;
    QHash<mdlUserSettingType, QString> m_Texts;
    QHash<mdlUserSettingType, QDateTime> m_Dates;
};

} // namespace pneumora
