#pragma once

#include "ScenarioEvent.h"

#include <QBuffer>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace platform {
class AssetLoad;
}

namespace pneumora {

// A named text, the form in which scenarios reach the patient library.
struct mdlTextResource {
    QString name;
    QString text;
    QString source; // the file it comes from, which error lines name; empty for a text given at run time
};

// A scenario asset: a named patient case with its initial values and timed changes. Its text form is
//   name / description / "name = value * comment" lines / a line holding "***" / "time;name;value * comment"
// lines, UTF-8, one line feed after each line.
class mdlScenarioData {
public:
    mdlScenarioData() = default;
    // An asset made from a scenario file: the text becomes the import source and is imported at once.
    static std::shared_ptr<mdlScenarioData> FromSourceText(const QString& assetName, const QString& text);
    // An asset as the content loader delivers it: a scenario file (".sce"), or a JSON record with
    // "ScenarioName", "Description" and the scenario text as "SourceScenarioFile", imported when present.
    // None for a record that is neither.
    static std::shared_ptr<mdlScenarioData> FromAsset(const platform::AssetLoad& asset);

    QString name;                              // the asset's own name, for the log
    std::optional<QString> SourceScenarioFile; // the import source
    QString ScenarioName;
    QString Description;
    QList<mdlScenarioEvent> ScenarioEventList;

    // The scenario text in a read-only in-memory stream at its start.
    std::unique_ptr<QBuffer> CreateExportStream() const;
    QString CreateExportText() const;
    // The scenario text as a text asset named after the scenario.
    mdlTextResource CreateExportTextResource() const;

    // Replaces name, description and events with those of `SourceScenarioFile`. Lines that are not
    // parameter lines are skipped. A time or value of the wrong form ends the import with
    // `ScenarioFormatError`, keeping what was read before it.
    void LoadSourceFile();

private:
    void ImportLine(QStringView line, int index, bool timed);
};

} // namespace pneumora
