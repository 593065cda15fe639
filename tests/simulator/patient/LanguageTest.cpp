/*
 * Checks the path of a translated text from the packaged JSON to the answer a label gets.
 * LoadLanguage finds a language in the content list and parses its asset into a table, in which a
 * text's position is its language id. The fixture's manager receives such tables through Announce
 * and answers lookups from the latest one, after replacing unit ids according to the chosen
 * display units. The remaining tests cover tables that are refused, the English fallback and the
 * mapping from ventilator parameters to ids.
 */
#include "EventBuses.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "JsonText.h"
#include "LanguageAsset.h"
#include "LanguageID.h"
#include "LanguageIDMapper.h"
#include "LogCapture.h"
#include "RunScenes.h"
#include "Scene.h"
#include "SceneManager.h"
#include "mdlLanguageManager.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace pneumora;

namespace {

// Tables and manager take plain int ids, and a scoped enum does not convert to int by itself.
constexpr int id(LanguageID languageId) {
    return static_cast<int>(languageId);
}

// The choices are bare codes that the manager turns into unit ids. The tests below use pressure 1
// for mbar, CO2 2 for kPa and length 1 for inch. The manager gets a pointer to this object, so
// changing a field takes effect at the next lookup without setting it again.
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
    // The event buses and the current scenes are set up before a test can add the manager, so the
    // component finds both in place when it is created.
    LanguageManagerTest() {
        InstallEventBuses(runScope);
        RunScenes::Use(&scenes);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nItem {}", QUrl(QStringLiteral("qrc:/Test.qml")));
        scene = scenes.load(component, {});
    }
    // Runs before the members are destroyed: the scenes unload while RunScenes still points at
    // them, and the global pointer is cleared before its target goes away.
    ~LanguageManagerTest() override {
        scenes.unloadAllNow();
        RunScenes::Use(nullptr);
    }

    // Must be called before Announce, which dereferences the pointer stored here.
    mdlLanguageManager* AddManager() {
        manager = scenes.addComponent<mdlLanguageManager>(scenes.createObject(QStringLiteral("Language")));
        return manager;
    }
    // What a loaded language does to the manager (the journey sends the content loader's message).
    void Announce(std::shared_ptr<const mdlLanguageData> table) { manager->ApplyLanguage(std::move(table)); }
    mdlLanguageManager* manager = nullptr;

    // The order of these members matters: scenes holds on to the engine, the loop and the scope,
    // so they are declared first and destroyed after it.
    QQmlEngine engine;
    platform::FrameLoop loop;
    platform::Injector runScope;
    platform::SceneManager scenes{engine, loop, runScope};
    platform::Scene* scene = nullptr;
};

// One line is one text and the line number, counted from 0, is its id: with the lines zero and
// one, id 1 gives "one".
std::shared_ptr<const mdlLanguageData> Table(const QString& code, const QStringList& lines) {
    return std::make_shared<const mdlLanguageData>(
        mdlLanguageData::FromText(code, lines.join(QLatin1Char('\n'))));
}

// The simulator's content list and the language assets it names, as the content loader reads them.
std::shared_ptr<const mdlLanguageData> LoadLanguage(const QString& code) {
    // The list names its assets by addresses relative to this folder, so the same root serves both
    // files.
    const QString root = QStringLiteral(PNEUMORA_CONTENT_DIR);
    QFile listFile(root + QStringLiteral("/assets/SimulatorAddressables.json"));
    EXPECT_TRUE(listFile.open(QIODevice::ReadOnly));
    QString error;
    const auto list = platform::parseJsonText(listFile.readAll(), error);
    EXPECT_TRUE(list) << error.toStdString();
    for (const auto& entry : (*list)["languages"]) {
        const QString entryCode = QString::fromStdString(entry["languageCode"].get<std::string>());
        // Codes match in any letter case; the test below asks for "ZH-HANS" and must get the entry
        // for "zh-Hans".
        if (entryCode.compare(code, Qt::CaseInsensitive) != 0) {
            continue;
        }
        const QString address = QString::fromStdString(entry["languageData"].get<std::string>());
        QFile asset(root + QLatin1Char('/') + address);
        EXPECT_TRUE(asset.open(QIODevice::ReadOnly)) << address.toStdString();
        const auto json = platform::parseJsonText(asset.readAll(), error);
        EXPECT_TRUE(json) << error.toStdString();
        // An asset that is not valid JSON gives null here, as does a table that
        // languageDataFromJson refuses.
        return json ? languageDataFromJson(*json, address) : nullptr;
    }
    // Reached when no entry has the code; callers get null and not a fallback language.
    return nullptr;
}

} // namespace

TEST(LanguageAssets, ResolveEveryLanguageCodeToATable) {
    const QStringList codes = {
        QStringLiteral("en"),     QStringLiteral("cs"), QStringLiteral("da"), QStringLiteral("de"),
        QStringLiteral("el"),     QStringLiteral("es"), QStringLiteral("fi"), QStringLiteral("fr"),
        QStringLiteral("hr"),     QStringLiteral("hu"), QStringLiteral("id"), QStringLiteral("it"),
        QStringLiteral("ja"),     QStringLiteral("ko"), QStringLiteral("nl"), QStringLiteral("no"),
        QStringLiteral("pl"),     QStringLiteral("pt"), QStringLiteral("ro"), QStringLiteral("ru"),
        QStringLiteral("sk"),     QStringLiteral("sr"), QStringLiteral("sv"), QStringLiteral("tr"),
        QStringLiteral("zh-Hans")};
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        const auto table = LoadLanguage(code.toUpper());
        ASSERT_NE(table, nullptr);
        // The length must equal that of the id list, because ids are positions. A new id therefore
        // needs a line in each language asset and a new number here.
        EXPECT_EQ(table->TranslationList.size(), 1731);
        EXPECT_FALSE(table->TranslationList.front().isEmpty());
        const QString rate = table->Translation(id(LanguageID::ID_PtCapRate)).value_or(QString());
        // Among these codes only German translates this caption; the others are expected to show
        // the English word. An id without a text becomes an empty string and fails the comparison.
        EXPECT_EQ(rate, code == QLatin1String("de") ? QStringLiteral("Frequenz") : QStringLiteral("Rate"));
    }
    EXPECT_EQ(LoadLanguage(QStringLiteral("xx")), nullptr);
}

TEST(LanguageAssets, GiveEveryAlarmAndModeARealText) {
    const auto german = LoadLanguage(QStringLiteral("de"));
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->LanguageCode, "de");
    EXPECT_EQ(german->Translation(id(LanguageID::ID_Alarm_lowminutevolume)),
              QStringLiteral("Niedriges Minutenvolumen"));
    EXPECT_EQ(german->Translation(id(LanguageID::ID_BtnGenderFemale)), QStringLiteral("Weiblich"));
    // Both ends are included, so sixteen ids are checked. An absent text is turned into an empty
    // one, so absent and empty fail alike.
    for (int mode = 278; mode <= 293; ++mode) {
        EXPECT_FALSE(german->Translation(mode).value_or(QString()).isEmpty()) << mode;
    }
}

TEST(LanguageAssets, RefuseAListThatIsNotOfTexts) {
    // The first input has no list at all, the second has a number among its texts. One wrong entry
    // refuses the whole table, since skipping it would shift the texts behind it.
    EXPECT_EQ(languageDataFromJson(nlohmann::ordered_json::parse(R"({"LanguageCode": "en"})"),
                                   QStringLiteral("a.json")),
              nullptr);
    EXPECT_EQ(languageDataFromJson(nlohmann::ordered_json::parse(R"({"TranslationList": ["a", 3]})"),
                                   QStringLiteral("a.json")),
              nullptr);
}

// One line less moves every later text onto its neighbour's id: such a table is refused by its file.
TEST(LanguageAssets, RefuseATableWhoseLengthDiffersFromTheIdList) {
    const auto german = LoadLanguage(QStringLiteral("de"));
    ASSERT_NE(german, nullptr);
    // Tries a table of 1730 texts and one of 1732, both made from the real German one, so that the
    // length is what is wrong with them.
    for (const int change : {-1, 1}) {
        nlohmann::ordered_json json{{"LanguageCode", "de"},
                                    {"TranslationList", nlohmann::ordered_json::array()}};
        for (const QString& text : german->TranslationList) {
            json["TranslationList"].push_back(text.toStdString());
        }
        if (change < 0) {
            // Taking out entry 300 leaves ids 0 to 299 right and gives id 300 the text of 301, and
            // so on. Each text still looks valid by itself, so only the length gives the mistake
            // away.
            json["TranslationList"].erase(json["TranslationList"].begin() + 300);
        } else {
            json["TranslationList"].push_back("extra");
        }
        // Created anew in each pass, so the warning found belongs to this table and not to the one
        // before.
        support::LogCapture log;
        EXPECT_EQ(languageDataFromJson(json, QStringLiteral("ventilator-languages/German.json")), nullptr);
        EXPECT_TRUE(log.contains({QStringLiteral("ventilator-languages/German.json"),
                                  QString::number(1731 + change), QStringLiteral("shows English")}))
            << log.warnings().join('\n').toStdString();
    }
    // This is the table to show when a language is refused; it must be usable without having
    // loaded any asset in this test.
    const auto english = englishFallback();
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->LanguageCode, QStringLiteral("en"));
    EXPECT_EQ(english->Translation(id(LanguageID::ID_PtCapRate)), QStringLiteral("Rate"));
}

TEST_F(LanguageManagerTest, AnswersUntilATableArrivesAndSwitchesLive) {
    mdlLanguageManager* manager = AddManager();
    // Before the first table the answer differs from that for an unknown id, so the two cases can
    // be told apart on screen.
    EXPECT_EQ(manager->GetTranslatedText(id(LanguageID::ID_PtCapPEEP)), "Language data not found");
    Announce(Table(QStringLiteral("en"), {QStringLiteral("zero"), QStringLiteral("one")}));
    EXPECT_EQ(manager->GetTranslatedText(1), "one");
    // The table has ids 0 and 1, so 2 is just past the end and -1 just before the start; both get
    // a text instead of an out-of-range access.
    EXPECT_EQ(manager->GetTranslatedText(2), "Text not found");
    EXPECT_EQ(manager->GetTranslatedText(-1), "Text not found");
    // This id has an answer of its own, not the "Text not found" of an id outside the table.
    EXPECT_EQ(manager->GetTranslatedText(id(LanguageID::ID_Unkown)), "XXX");
    Announce(Table(QStringLiteral("de"), {QStringLiteral("null"), QStringLiteral("eins")}));
    // The second table replaces the first at once, for the same manager and the same id; "null"
    // above is simply the German word for zero.
    EXPECT_EQ(manager->translatedText(1), "eins");
}

TEST_F(LanguageManagerTest, ReplacesUnitIdsByTheChosenUnits) {
    mdlLanguageManager* manager = AddManager();
    using L = LanguageID;
    // Without a settings manager there is no choice to apply, and the id comes back as it went in.
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_PtUnitPressurecmH20)), id(L::ID_PtUnitPressurecmH20));
    Units units;
    manager->SetSettingsManager(&units);
    units.pressure = 1;
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_PtUnitPressurecmH20)), id(L::ID_PtUnitPressurembar));
    // The general curve unit follows the same choice as the specific pressure units, so curves and
    // values agree.
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_CurveUnitPressure)), id(L::ID_PtUnitPressurembar));
    units.pressure = 7;
    // A code without a unit of its own falls back to cmH2O, even when the id asked for was the hPa
    // one.
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_PtUnitPressurehPa)), id(L::ID_PtUnitPressurecmH20));
    units.co2 = 2;
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_PtUnitmmHg)), id(L::ID_PtUnitkPa));
    units.length = 1;
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_PtUnitscm)), id(L::ID_PtUnitinch));
    // An id that is not a unit passes through unchanged, so callers may send any caption through
    // the remapping.
    EXPECT_EQ(manager->RemapUnitsLanguageIDs(id(L::ID_PtCapPEEP)), id(L::ID_PtCapPEEP));
    manager->DebugUnitMappings = true;
    Announce(Table(QStringLiteral("en"), QStringList(600, QStringLiteral("text"))));
    // With the debug flag on, the unit answers "XXX" although a table is loaded. All 600 lines
    // read "text", so an ordinary lookup could not be mistaken for it.
    EXPECT_EQ(manager->GetTranslatedText(id(L::ID_PtUnitPressurecmH20)), "XXX");
}

// Value and unit captions are mapped separately, and a parameter may lack either. The answer is
// then nullopt and not some default id, so callers have to handle a setting without a label.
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
    // The result is not always two letters long, so callers must not cut it or reserve space for
    // two: 99 gives "ENGB".
    EXPECT_EQ(mdlLanguageHelper::Get2LetterIsoCodeFromSystemLanguage(99), "ENGB");
}
