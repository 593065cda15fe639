/*
 * Looks up the display texts that the panels ask for by name. A name becomes an enum value, then a
 * language id, and textOf asks the language object for that id's text. Where a step fails, names
 * and labels come back as they were given, while units come back empty. The language object is
 * reached only through Qt's meta-object system, so it can be any QObject with a matching text
 * method. A language switch ends in currentChanged, which makes bindings that read through current
 * evaluate again.
 */
#include "PanelTexts.h"

#include "LanguageID.h"
#include "LanguageIDMapper.h"
#include "VentModeID.h"
#include "VentModeUtiliy.h"

#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace pneumora {

// Both signals go out for a null language too, so bindings drop the texts of the old one.
void PanelTexts::setLanguage(QObject* language) {
    if (language_ == language) {
        return;
    }
    QObject::disconnect(connection_);
    language_ = language;
    // A string-based connect to a signal that the object lacks would fail with a warning, so the
    // signal is looked up first. An object without it still serves texts, but its own language
    // switches go unnoticed here.
    if (language_ != nullptr && language_->metaObject()->indexOfSignal("languageChanged()") >= 0) {
        connection_ = connect(language_, SIGNAL(languageChanged()), this, SLOT(onLanguageChanged()));
    }
    Q_EMIT languageChanged();
    onLanguageChanged();
}

// The value of current never changes; it is the signal alone that makes QML evaluate the bindings
// again.
void PanelTexts::onLanguageChanged() {
    Q_EMIT currentChanged();
}

// Stays empty without a language object or when the call fails; the callers pick their fallback by
// testing for that.
QString PanelTexts::textOf(int languageId) const {
    QString translated;
    if (language_ != nullptr) {
        QMetaObject::invokeMethod(language_, "text", Q_RETURN_ARG(QString, translated),
                                  Q_ARG(int, languageId));
    }
    return translated;
}

QString PanelTexts::text(const QString& name) const {
    const auto id = enumFromName<LanguageID>(name.toStdString());
    if (!id) {
        return name;
    }
    const QString translated = textOf(static_cast<int>(*id));
    return translated.isEmpty() ? name : translated;
}

namespace {

using Type = mdlVentilatorParameterType;
using L = LanguageID;

// The names and units of the settings that the screen's own label table does not know.
struct SettingTexts {
    Type setting;
    // An empty optional means the table adds nothing. If the mapper has no answer either, Pause is
    // labelled with its own name and I_2_E gets no unit.
    std::optional<L> label;
    std::optional<L> unit;
};

constexpr std::array kSettingTexts{
    SettingTexts{Type::VT, L::ID_PtCapVT, L::ID_PtUnitml},
    SettingTexts{Type::Backup_VT, L::ID_PtCapVT, L::ID_PtUnitml},
    SettingTexts{Type::Rate, L::ID_PtCapRate, L::ID_PtUnitbpermin},
    SettingTexts{Type::Backup_Rate, L::ID_PtCapRate, L::ID_PtUnitbpermin},
    SettingTexts{Type::TI, L::ID_PtCapTinsp, L::ID_PtUnits},
    SettingTexts{Type::Backup_TI, L::ID_PtCapTinsp, L::ID_PtUnits},
    SettingTexts{Type::I_2_E, L::ID_PtCapIE, std::nullopt},
    SettingTexts{Type::Backup_I_2_E, L::ID_PtCapIE, std::nullopt},
    SettingTexts{Type::TI_max, L::ID_PtCapTImax, L::ID_PtUnits},
    SettingTexts{Type::T_high, L::ID_PtCapThigh, L::ID_PtUnits},
    SettingTexts{Type::T_low, L::ID_PtCapTlow, L::ID_PtUnits},
    SettingTexts{Type::Pcontrol, L::ID_PtCapPcontrol, L::ID_PtUnitPressurecmH20},
    SettingTexts{Type::Backup_Pcontrol, L::ID_PtCapPcontrol, L::ID_PtUnitPressurecmH20},
    SettingTexts{Type::Pinsp, L::ID_PtCapPinsp, L::ID_PtUnitPressurecmH20},
    SettingTexts{Type::Psupport, L::ID_PtCapPsupport, L::ID_PtUnitPressurecmH20},
    SettingTexts{Type::Phigh_Twinlo, L::ID_PtCapPhigh, L::ID_PtUnitPressurecmH20},
    SettingTexts{Type::Phigh_APRV, L::ID_PtCapPhigh, L::ID_PtUnitPressurecmH20},
    SettingTexts{Type::Plow_APRV, L::ID_PtCapPlow, L::ID_PtUnitPressurecmH20},
    SettingTexts{Type::Pause, std::nullopt, L::ID_PtUnitPercentage},
    SettingTexts{Type::Flow, std::nullopt, L::ID_PtUnitslpermin},
};

// The pointer leads into the constant table and so stays valid; null means that the setting is not
// listed.
const SettingTexts* settingTexts(Type type) {
    const auto found = std::ranges::find(kSettingTexts, type, &SettingTexts::setting);
    return found != kSettingTexts.end() ? &*found : nullptr;
}

} // namespace

QString PanelTexts::settingLabel(const QString& setting) const {
    const auto type = enumFromName<mdlVentilatorParameterType>(setting.toStdString());
    auto id = type ? LanguageIDMapper::MapVentilatorParameterToValueLanguageID(*type) : std::nullopt;
    // The mapper's answer wins; the table is asked only about a known setting that the mapper
    // leaves open.
    if (const SettingTexts* texts = type && !id ? settingTexts(*type) : nullptr) {
        id = texts->label;
    }
    if (type == Type::Flow_pattern) {
        return localized(QStringLiteral("Flow pattern"), QStringLiteral("Flowmuster"));
    }
    const QString translated = id ? textOf(static_cast<int>(*id)) : QString();
    return translated.isEmpty() ? setting : translated;
}

// Resolved apart from the label, so one setting can take its label from the mapper and its unit
// from the table.
QString PanelTexts::settingUnit(const QString& setting) const {
    const auto type = enumFromName<mdlVentilatorParameterType>(setting.toStdString());
    auto id = type ? LanguageIDMapper::MapVentilatorParameterToUnitLanguageID(*type) : std::nullopt;
    if (const SettingTexts* texts = type && !id ? settingTexts(*type) : nullptr) {
        id = texts->unit;
    }
    return id ? textOf(static_cast<int>(*id)) : QString();
}

QString PanelTexts::flowPatternName(float pattern) const {
    // In the order of the flow pattern values: constant, half and full decelerating ramp between them.
    static const std::array<std::pair<const char*, const char*>, 4> names{{
        {"Square", "Rechteck"},
        {"Ramp 50 %", "Rampe 50 %"},
        {"Sine", "Sinus"},
        {"Ramp", "Rampe"},
    }};
    // Rounds to the nearest entry: 0.9999 gives index 1, "Ramp 50 %", while 3.6 gives 4, which is
    // out of range and yields an empty string.
    const auto index = static_cast<int>(std::lround(pattern));
    if (index < 0 || index >= static_cast<int>(names.size())) {
        return {};
    }
    const auto& [english, german] = names[static_cast<std::size_t>(index)];
    return localized(QString::fromUtf8(english), QString::fromUtf8(german));
}

QString PanelTexts::modeName(const QString& mode) const {
    // Through the screen's language, never the connector: asked while the scene is being built, the
    // connector would not be found yet and a second one, without the facade, would be made.
    const auto id = enumFromName<VentModeID>(mode.toStdString());
    // A name that is no VentModeID gets -1; a negative id skips the lookup, and the name is
    // returned as given.
    const int textId = id ? VentModeUtiliy::ModeNameTextId(*id, QStringLiteral("Z9")) : -1;
    const QString translated = textId >= 0 ? textOf(textId) : QString();
    return translated.isEmpty() ? mode : translated;
}

} // namespace pneumora

namespace pneumora {

QString PanelTexts::localized(const QString& english, const QString& german) const {
    // Matched by prefix, so "de-AT" counts as German. Without a language object or a languageCode
    // property the code is empty and English is chosen.
    const QString code = language_ != nullptr ? language_->property("languageCode").toString() : QString();
    return code.startsWith(QStringLiteral("de")) ? german : english;
}

} // namespace pneumora
