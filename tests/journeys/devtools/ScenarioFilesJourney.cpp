/*
 * Starts the simulator, feeds its window raw key events and drives the file dialog those keys
 * bring up, then reads the outcome from the interface. Scenario files are written into a temporary
 * folder, chosen by name in the dialog, and must turn up in the condition dropdown. Where the
 * dialog or a real scene change would get in the way, a test finds the handler object under the
 * scene and calls it directly. Warnings that a step is meant to raise are announced to the driver
 * before that step runs.
 */
#include "AppDriver.h"
#include "CorvaneLibrary.h"
#include "ScenarioManager.h"
#include "SceneMessages.h"
#include "SimulatorSteps.h"
#include "mdlRuntimeScenarioLoader.h"
#include "mdlScreenDimmingManager.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// An instructor brings scenario files of their own into a running simulator with Ctrl+Alt+O, and
// reloads the simulator with Shift+F5.

namespace {

using support::stepUntil;

// X11's scan codes of the right-hand Control and Alt keys: Qt names both sides alike, the scan code
// tells them apart.
constexpr quint32 kRightControl = 105;
constexpr quint32 kRightAlt = 108;
constexpr quint32 kLeftControl = 37;
constexpr quint32 kLeftAlt = 64;

// GoogleTest builds a new fixture for each test, so each one has its own application run and its
// own empty folder.
class ScenarioFilesJourney : public ::testing::Test {
protected:
    // A failed assertion here skips the test body. The start button alone is not enough: the
    // loading panel must also be gone before keys are sent.
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shown("ButtonStart") && !shown("LoadingPanel"); }, 15.0));
    }
    // Runs after a failed test too, so a dialog left open by an early assertion is dismissed; with
    // no dialog open it does nothing.
    void TearDown() override { closeDialog(); }

    bool shown(const char* name) { return support::shownItem(driver, name) != nullptr; }

    // Delivers the event synchronously, then steps one frame so that its effects settle before the
    // next key. The scan code travels as the native scan code, which is what separates the left
    // key from the right one.
    void sendKey(QEvent::Type type, Qt::Key key, quint32 scanCode, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0);
        QCoreApplication::sendEvent(&driver.window(), &event);
        driver.stepFrames(1);
    }
    // Holds the two keys, presses O and lets go again.
    void chord(Qt::Key control, quint32 controlScan, Qt::Key alt, quint32 altScan) {
        const Qt::KeyboardModifiers held = Qt::ControlModifier | Qt::AltModifier;
        sendKey(QEvent::KeyPress, control, controlScan, Qt::ControlModifier);
        sendKey(QEvent::KeyPress, alt, altScan, held);
        // Sent as plain events: QTest would press and release the modifiers around the key itself.
        sendKey(QEvent::KeyPress, Qt::Key_O, 32, held);
        sendKey(QEvent::KeyRelease, Qt::Key_O, 32, held);
        // Keys go up in reverse order, and each event carries the modifiers still held afterwards:
        // Control after Alt is released, none after Control. No modifier is left over for the next
        // chord.
        sendKey(QEvent::KeyRelease, alt, altScan, Qt::ControlModifier);
        sendKey(QEvent::KeyRelease, control, controlScan, Qt::NoModifier);
    }

    QFileDialog* openDialog() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // A dismissed dialog may still exist as a hidden widget, so only a visible one counts
            // as open.
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
                return dialog;
            }
        }
        return nullptr;
    }
    void closeDialog() {
        if (QFileDialog* dialog = openDialog()) {
            dialog->reject();
            driver.stepFrames(1);
        }
    }
    // Types the names into the dialog's file field and presses its Load button, as a person would.
    void choose(const QStringList& names) {
        // Needs an open dialog. A failed assertion in this helper returns from the helper only;
        // the calling test records the failure and goes on.
        QFileDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        // The names typed below are bare, so the dialog has to stand in the temporary folder to
        // resolve them.
        dialog->setDirectory(folder.path());
        QStringList quoted;
        for (const QString& name : names) {
            // Qt's file field takes several names only when each is quoted, as in "a.sce" "b.sce";
            // unquoted, the whole text would count as one name.
            quoted.append(QLatin1Char('"') + name + QLatin1Char('"'));
        }
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setText(quoted.join(QLatin1Char(' ')));
        // Looked up by its standard role, which stays Open although the label reads Load.
        QPushButton* load = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(load->text(), QStringLiteral("Load"));
        load->click();
        driver.stepFrames(2);
    }

    void write(const QString& name, const QString& text) {
        // The file is closed when this object goes out of scope, so the text is on disk before any
        // dialog or loader reads it.
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    // Reads the list in its displayed order; a test can therefore use a position in it as the
    // scenario's index.
    QStringList conditions() {
        return driver.item(QStringLiteral("DropdownCondition"))->property("choices").toStringList();
    }

    support::AppDriver driver;
    QTemporaryDir folder;
};

// The first line is the title shown in the list and the second a description. Settings follow up
// to the row of asterisks, then timed lines of seconds, parameter and value: here r_mech goes from
// 10 to 24 at two seconds.
const QString kOedema =
    QStringLiteral("Lungenödem\nPassive patient whose resistance rises after two seconds.\n"
                   "height = 174 * cm\nr_mech = 10\n*************\n2;r_mech;24 * oedema\n");
const QString kAsthma = QStringLiteral("Asthma attack\nPassive patient with high resistance.\n"
                                       "height = 180 * cm\nr_mech = 30\n*************\n");
const QString kChild =
    QStringLiteral("Small adult\nPassive patient, 150 cm.\nheight = 150 * cm\n*************\n");

TEST_F(ScenarioFilesJourney, EveryControlAltPairOpensTheDialogControlOAloneDoesNot) {
    driver.pressKey(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(openDialog(), nullptr) << "Ctrl+O alone";

    const struct {
        const char* keys;
        Qt::Key control;
        quint32 controlScan;
        Qt::Key alt;
        quint32 altScan;
    } chords[] = {
        {"left Control, left Alt", Qt::Key_Control, kLeftControl, Qt::Key_Alt, kLeftAlt},
        {"right Control, right Alt", Qt::Key_Control, kRightControl, Qt::Key_Alt, kRightAlt},
        {"right Control, right Alt as AltGr", Qt::Key_Control, kRightControl, Qt::Key_AltGr, kRightAlt},
        {"left Control, right Alt", Qt::Key_Control, kLeftControl, Qt::Key_Alt, kRightAlt},
    };
    for (const auto& keys : chords) {
        chord(keys.control, keys.controlScan, keys.alt, keys.altScan);
        QFileDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr) << keys.keys;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Load scenario files"));
        EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QStringLiteral("Load"));
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Scenario files (*.sce)")});
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(dialog->sidebarUrls(), QList<QUrl>{QUrl::fromLocalFile(QDir::homePath())});
        // Without this the next round would find the dialog of the round before and pass even if
        // its own keys did nothing.
        closeDialog();
    }
}

TEST_F(ScenarioFilesJourney, ChosenFilesJoinTheConditionListOnceAndTheirTimedLinesAct) {
    write(QStringLiteral("Ödem.sce"), kOedema);
    write(QStringLiteral("asthma.sce"), kAsthma);
    write(QStringLiteral("small.sce"), kChild);
    // New entries are appended, so this count is also the index of the first file loaded.
    const int before = static_cast<int>(conditions().size());

    chord(Qt::Key_Control, kLeftControl, Qt::Key_Alt, kLeftAlt);
    choose({QStringLiteral("Ödem.sce"), QStringLiteral("asthma.sce")});
    QStringList listed = conditions();
    ASSERT_EQ(listed.size(), before + 2);
    // The entry takes the title inside the file, not the file name, and keeps the order of
    // choosing: Ödem.sce comes first although asthma.sce sorts before it.
    EXPECT_EQ(listed.at(before), QStringLiteral("Lungenödem"));
    EXPECT_EQ(listed.at(before + 1), QStringLiteral("Asthma attack"));

    // Again, with a third: only the third joins.
    driver.warnings().expect(folder.filePath(QStringLiteral("Ödem.sce")) +
                             QStringLiteral(" was already loaded..."));
    driver.warnings().expect(folder.filePath(QStringLiteral("asthma.sce")) +
                             QStringLiteral(" was already loaded..."));
    chord(Qt::Key_Control, kLeftControl, Qt::Key_Alt, kLeftAlt);
    choose({QStringLiteral("Ödem.sce"), QStringLiteral("asthma.sce"), QStringLiteral("small.sce")});
    listed = conditions();
    ASSERT_EQ(listed.size(), before + 3);
    EXPECT_EQ(listed.at(before + 2), QStringLiteral("Small adult"));

    // The oedema's timed line raises the resistance two seconds into the running scenario.
    pneumora::mdlScenarioManager::Instance()->OnScenarioChange(before);
    QByteArray resistance("r_mech");
    // The value from the settings part holds before ventilation starts; the timed line has not
    // acted yet.
    EXPECT_FLOAT_EQ(pneumora::CorvaneLibrary::getParameterValue(resistance), 10.0F);
    ASSERT_TRUE(support::startVentilation(driver));
    // Four seconds leave a margin beyond the line's two.
    driver.stepSeconds(4.0);
    EXPECT_FLOAT_EQ(pneumora::CorvaneLibrary::getParameterValue(resistance), 24.0F);
}

TEST_F(ScenarioFilesJourney, AFileThatCannotBeReadIsSkippedAndCanBeChosenAgain) {
    // A folder named like a scenario file cannot be read as one, whoever runs this.
    const QString path = folder.filePath(QStringLiteral("later.sce"));
    ASSERT_TRUE(QDir().mkpath(path));
    // The loader is called directly because Qt's dialog would enter a chosen folder instead of
    // returning it.
    auto* loader =
        driver.item(QStringLiteral("SimulatorScene"))->findChild<pneumora::mdlRuntimeScenarioLoader*>();
    ASSERT_NE(loader, nullptr);
    const int before = static_cast<int>(conditions().size());
    driver.warnings().expect(path + QStringLiteral(" could not be read"));
    loader->OnDialogClosed(true, {path});
    EXPECT_EQ(conditions().size(), before);

    // The folder must go first so that a readable file can take the very same path.
    ASSERT_TRUE(QDir().rmdir(path));
    write(QStringLiteral("later.sce"), kAsthma);
    // Joining now shows that the failed attempt did not mark the path as already loaded.
    loader->OnDialogClosed(true, {path});
    EXPECT_EQ(conditions().size(), before + 1);
}

TEST_F(ScenarioFilesJourney, ShiftF5ReloadsTheSimulatorF5AloneDoesNot) {
    // A QPointer turns null when its object is destroyed, which tells a real reload from a scene
    // that merely stayed; the new scene has the same name.
    QPointer<QQuickItem> scene = driver.item(QStringLiteral("SimulatorScene"));
    ASSERT_NE(scene, nullptr);
    driver.pressKey(Qt::Key_F5);
    driver.stepSeconds(1.0);
    EXPECT_EQ(support::shownItem(driver, "SimulatorScene"), scene.data()) << "F5 alone";

    sendKey(QEvent::KeyPress, Qt::Key_Shift, 50, Qt::ShiftModifier);
    sendKey(QEvent::KeyPress, Qt::Key_F5, 71, Qt::ShiftModifier);
    sendKey(QEvent::KeyRelease, Qt::Key_F5, 71, Qt::ShiftModifier);
    sendKey(QEvent::KeyRelease, Qt::Key_Shift, 50, Qt::NoModifier);
    // The unloading has to be awaited first: the old scene's start button could otherwise satisfy
    // the next wait at once.
    ASSERT_TRUE(stepUntil(
        driver, [&] { return scene.isNull(); }, 10.0))
        << "the old scene is unloaded";
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shown("ButtonStart") && !shown("LoadingPanel"); }, 15.0));
    EXPECT_NE(support::shownItem(driver, "SimulatorScene"), nullptr);
}

TEST_F(ScenarioFilesJourney, TheScreenStaysAwakeInTheSimulatorOnly) {
    auto* dimming =
        driver.item(QStringLiteral("SimulatorScene"))->findChild<pneumora::mdlScreenDimmingManager*>();
    ASSERT_NE(dimming, nullptr);
    EXPECT_TRUE(dimming->neverSleeps());
    pneumora::LoadAddressableSceneEventMessage showroom;
    showroom.Scene = pneumora::mdlAddressableScene::Showroom;
    // The messages are handed to the manager without loading a scene. Announcing the showroom
    // keeps the screen awake; only its loaded message lets it sleep.
    dimming->OnSceneWillLoad(showroom);
    EXPECT_TRUE(dimming->neverSleeps()) << "while a scene loads";
    dimming->OnSceneLoaded(showroom);
    EXPECT_FALSE(dimming->neverSleeps()) << "in a scene outside the list";
    pneumora::LoadAddressableSceneEventMessage simulator;
    simulator.Scene = pneumora::mdlAddressableScene::Simulator;
    dimming->OnSceneLoaded(simulator);
    EXPECT_TRUE(dimming->neverSleeps());
}

} // namespace
