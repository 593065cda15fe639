/*
 * Watches for the key chord on every update, shows one file dialog at a time and passes the text
 * of the chosen files to the scenario manager. The dialog reports back through its finished
 * signal, which leads to OnDialogClosed; that method does the reading and can also be called
 * without a dialog. ScenarioPathList is the memory that keeps a path from being loaded twice.
 */
#include "mdlRuntimeScenarioLoader.h"

#include "Injector.h"
#include "Input.h"
#include "KeyCode.h"
#include "ScenarioManager.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QUrl>

namespace pneumora {

namespace {

// Right Alt arrives as AltGr on layouts that have one.
constexpr int kAltGr = Qt::Key_AltGr;

QFileDialog* makeDialog() {
    auto* dialog = new QFileDialog(nullptr, QStringLiteral("Load scenario files"), QDir::homePath(),
                                   QStringLiteral("Scenario files (*.sce)"));
    // Qt's own dialog: a platform one would drop the button text and the quick link.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Load"));
    dialog->setSidebarUrls({QUrl::fromLocalFile(QDir::homePath())});
    // Closing deletes the dialog, which clears the QPointer dialog_, and the next request builds a
    // new one.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

} // namespace

mdlRuntimeScenarioLoader::~mdlRuntimeScenarioLoader() {
    // The dialog has no parent widget that would delete it. If it is already gone, the QPointer is
    // null and the delete does nothing.
    delete dialog_.data();
}

void mdlRuntimeScenarioLoader::inject(platform::Injector& injector) {
    input_ = injector.find<platform::Input>();
}

void mdlRuntimeScenarioLoader::onStarted() {
    Active = true;
    // A manager assigned from QML takes precedence over the global instance.
    if (scenarioManager == nullptr) {
        scenarioManager = mdlScenarioManager::Instance();
    }
}

void mdlRuntimeScenarioLoader::onDestroyed() {
    delete dialog_.data();
}

bool mdlRuntimeScenarioLoader::chordPressed() const {
    using namespace platform;
    // O is tested for the press and the modifiers for being held, so the modifiers have to be down
    // when O is struck.
    return input_->isKeyHeld(KeyCode::Control) &&
           (input_->isKeyHeld(KeyCode::Alt) || input_->isKeyHeld(kAltGr)) && input_->keyWentDown(KeyCode::O);
}

void mdlRuntimeScenarioLoader::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    if (Active && input_ != nullptr && chordPressed()) {
        OnOpenAddFilesDialog();
    }
}

void mdlRuntimeScenarioLoader::OnOpenAddFilesDialog() {
    if (dialog_ != nullptr) {
        dialog_->raise();
        return;
    }
    // Qt aborts the program when a widget is created without a QApplication, so this is tested
    // before makeDialog.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        qWarning().noquote() << "The scenario file dialog needs a widget application; none is running";
        return;
    }
    dialog_ = makeDialog();
    // Not modal to the frame loop: the simulation runs on while the dialog is open.
    connect(dialog_, &QFileDialog::finished, this, [this](int result) {
        OnDialogClosed(result == QDialog::Accepted,
                       dialog_ != nullptr ? dialog_->selectedFiles() : QStringList{});
    });
    dialog_->open();
}

void mdlRuntimeScenarioLoader::OnDialogClosed(bool success, const QStringList& paths) {
    qInfo().noquote() << (success ? "True" : "False");
    if (!success) {
        return;
    }
    QStringList texts;
    for (const QString& path : paths) {
        // Paths are compared as text, so the same file reached by another path counts as new.
        if (ScenarioPathList.contains(path)) {
            qWarning().noquote() << path + QStringLiteral(" was already loaded...");
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << QStringLiteral("%1 could not be read: %2").arg(path, file.errorString());
            continue;
        }
        qInfo().noquote() << path;
        // Marked only once read, so that a file that could not be read can be chosen again.
        texts.append(QString::fromUtf8(file.readAll()));
        ScenarioPathList.append(path);
    }
    // The new texts go over in a single call, which is left out when every chosen file was
    // skipped.
    if (!texts.isEmpty() && scenarioManager != nullptr) {
        scenarioManager->LoadCustomScenarios(texts);
    }
}

} // namespace pneumora
