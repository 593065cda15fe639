#include "ContentFolder.h"
#include "EventBuses.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "LanguageID.h"
#include "LanguageIDMapper.h"
#include "RunScenes.h"
#include "Scene.h"
#include "SceneManager.h"
#include "VentilatorLanguageCatalog.h"
#include "VentilatorLanguageLoadedEventMessage.h"
#include "mdlLanguageManager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace pneumora;

namespace {

constexpr int id(LanguageID languageId) {
    return static_cast<int>(languageId);
}

struct Units final : IDisplayUnitChoice {
    int pressure = 2;
    int co2 = 0;
    int length = 0;
    int Pressure() const override { return pressure; }
    int CO2() const override { return co2; }
    int Length() const override { return length; }
};

// A run with the event buses and one loaded scene holding a language manager.
class LanguageManagerTest : public ::testing::Test {
protected:
    LanguageManagerTest() {
        InstallEventBuses(runScope);
        RunScenes::Use(&scenes);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nItem {}", QUrl(QStringLiteral("qrc:/Test.qml")));
        scene = scenes.load(component, {});
    }
    ~LanguageManagerTest() override {
        scenes.unloadAllNow();
        RunScenes::Use(nullptr);
    }

    mdlLanguageManager* AddManager() {
        return scenes.addComponent<mdlLanguageManager>(scenes.createObject(QStringLiteral("Language")));
    }
    void Announce(std::shared_ptr<const mdlLanguageData> table) {
        runScope.get<EventManager<AddressableLoadingEventType>>().Publish(
            AddressableLoadingEventType::VENTILATOR_LANGUAGE_LOADED,
            VentilatorLanguageLoadedEventMessage::GetPooled(std::move(table)));
    }

    QQmlEngine engine;
    platform::FrameLoop loop;
    platform::Injector runScope;
    platform::SceneManager scenes{engine, loop, runScope};
    platform::Scene* scene = nullptr;
};

std::shared_ptr<const mdlLanguageData> Table(const QString& code, const QStringList& lines) {
    return std::make_shared<const mdlLanguageData>(
        mdlLanguageData::FromText(code, lines.join(QLatin1Char('\n'))));
}

} // namespace

TEST(LanguageCatalog, ResolvesEveryLanguageCodeToATable) {
    const auto catalog =
        VentilatorLanguageCatalog::read(platform::ContentFolder(QStringLiteral(PNEUMORA_CONTENT_DIR)));
    const QStringList codes = {
        QStringLiteral("en"),     QStringLiteral("cs"), QStringLiteral("da"), QStringLiteral("de"),
        QStringLiteral("el"),     QStringLiteral("es"), QStringLiteral("fi"), QStringLiteral("fr"),
        QStringLiteral("hr"),     QStringLiteral("hu"), QStringLiteral("id"), QStringLiteral("it"),
        QStringLiteral("ja"),     QStringLiteral("ko"), QStringLiteral("nl"), QStringLiteral("no"),
        QStringLiteral("pl"),     QStringLiteral("pt"), QStringLiteral("ro"), QStringLiteral("ru"),
        QStringLiteral("sk"),     QStringLiteral("sr"), QStringLiteral("sv"), QStringLiteral("tr"),
        QStringLiteral("zh-Hans")};
    ASSERT_EQ(catalog.entries().size(), 25U);
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        const auto* entry = catalog.find(code.toUpper());
        ASSERT_NE(entry, nullptr);
        const auto table = catalog.load(*entry);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->TranslationList.size(), 1731);
        EXPECT_FALSE(table->TranslationList.front().isEmpty());
        const QString rate = table->Translation(id(LanguageID::ID_PtCapRate)).value_or(QString());
        EXPECT_EQ(rate, code == QLatin1String("de") ? QStringLiteral("Frequenz") : QStringLiteral("Rate"));
    }
    EXPECT_EQ(catalog.find(QStringLiteral("xx")), nullptr);
}

TEST(LanguageCatalog, GivesEveryAlarmAndModeARealText) {
    const auto catalog =
        VentilatorLanguageCatalog::read(platform::ContentFolder(QStringLiteral(PNEUMORA_CONTENT_DIR)));
    const auto german = catalog.load(*catalog.find(QStringLiteral("de")));
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->Translation(id(LanguageID::ID_Alarm_lowminutevolume)),
              QStringLiteral("Niedriges Minutenvolumen"));
    EXPECT_EQ(german->Translation(id(LanguageID::ID_BtnGenderFemale)), QStringLiteral("Weiblich"));
    for (int mode = 278; mode <= 293; ++mode) {
        EXPECT_FALSE(german->Translation(mode).value_or(QString()).isEmpty()) << mode;
    }
}

TEST_F(LanguageManagerTest, AnswersUntilATableArrivesAndSwitchesLive) {
    mdlLanguageManager* manager = AddManager();
    EXPECT_EQ(manager->GetTranslatedText(id(LanguageID::ID_PtCapPEEP)), "Language data not found");
    Announce(Table(QStringLiteral("en"), {QStringLiteral("zero"), QStringLiteral("one")}));
    EXPECT_EQ(manager->GetTranslatedText(1), "one");
    EXPECT_EQ(manager->GetTranslatedText(2), "Text not found");
    EXPECT_EQ(manager->GetTranslatedText(-1), "Text not found");
    EXPECT_EQ(manager->GetTranslatedText(id(LanguageID::ID_Unkown)), "XXX");
    Announce(Table(QStringLiteral("de"), {QStringLiteral("null"), QStringLiteral("eins")}));
    EXPECT_EQ(manager->translatedText(1), "eins");
    manager->setEnabled(false);
    Announce(Table(QStringLiteral("fr"), {QStringLiteral("zéro"), QStringLiteral("un")}));
    EXPECT_EQ(manager->translatedText(1), "eins");
}

TEST_F(LanguageManagerTest, ReplacesUnitIdsByTheChosenUnits) {
    mdlLanguageManager* manager = AddManager();
    using L = LanguageID;
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_PtUnitPressurecmH20)), id(L::ID_PtUnitPressurecmH20));
    Units units;
    manager->SetSettingsManager(&units);
    units.pressure = 1;
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_PtUnitPressurecmH20)), id(L::ID_PtUnitPressurembar));
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_CurveUnitPressure)), id(L::ID_PtUnitPressurembar));
    units.pressure = 7;
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_PtUnitPressurehPa)), id(L::ID_PtUnitPressurecmH20));
    units.co2 = 2;
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_PtUnitmmHg)), id(L::ID_PtUnitkPa));
    units.length = 1;
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_PtUnitscm)), id(L::ID_PtUnitinch));
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_PtCapPEEP)), id(L::ID_PtCapPEEP));
    manager->DebugUnitMappings = true;
    Announce(Table(QStringLiteral("en"), QStringList(600, QStringLiteral("text"))));
    EXPECT_EQ(manager->GetTranslatedText(id(L::ID_PtUnitPressurecmH20)), "XXX");
}

TEST(LanguageIDMapper, NamesTheLabelledSettings) {
    using T = mdlVentilatorParameterType;
    EXPECT_EQ(LanguageIDMapper::MapVentilatorParameterToValueLanguageID(T::Pkrllimit),
              LanguageID::ID_PtCapPlimit);
    EXPECT_EQ(LanguageIDMapper::MapVentilatorParameterToUnitLanguageID(T::Pkrllimit),
              LanguageID::ID_CurveUnitPressure);
    EXPECT_EQ(LanguageIDMapper::MapVentilatorParameterToUnitLanguageID(T::Target_shift_etCO2),
              LanguageID::ID_PtUnitmmHg);
    EXPECT_EQ(LanguageIDMapper::MapVentilatorParameterToValueLanguageID(T::Psupport_min), std::nullopt);
    EXPECT_EQ(LanguageIDMapper::MapVentilatorParameterToUnitLanguageID(T::SBT_Time_after), std::nullopt);
    EXPECT_EQ(LanguageIDMapper::MapVentilatorParameterToValueLanguageID(T::VT), std::nullopt);
    EXPECT_EQ(mdlLanguageHelper::Get2LetterIsoCodeFromSystemLanguage(15), "DE");
    EXPECT_EQ(mdlLanguageHelper::Get2LetterIsoCodeFromSystemLanguage(43), "EN");
    EXPECT_EQ(mdlLanguageHelper::Get2LetterIsoCodeFromSystemLanguage(99), "ENGB");
}
