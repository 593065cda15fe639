#pragma once

#include "ContentFolder.h"
#include "ScenarioData.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace pneumora {

// Between the application's scenario texts and the patient library: reads the model configuration from
// the packaged scenario folder, hands scenario texts to the library and reads back the names it holds.
class mdlScenarioAPI {
public:
    // The packaged scenario folder, inside the run's content folder.
    static QString scenarioFullPath();
    // The content folder the run was given (--content-folder); until set, the one beside the executable.
    static void UseContentFolder(const platform::ContentFolder& folder) { m_content = folder; }

    // The text of a file of the scenario folder; empty, with a warning, when it cannot be read.
    static QString Get_Local_IdList_Config(const QString& configFileName);

    // Hands the non-empty texts to the library in order and reads the names back. Returns the number of
    // scenarios: the index of the last one added plus 1 (1 when none was added). A text the library
    // refuses adds nothing and is reported.
    static int LoadScenariosIntoModel(const QList<mdlTextResource>* scenarios);
    static int LoadScenariosIntoModel(const QStringList* scenarios);

    // The names the library holds, in its order.
    static QStringList GetScenarioNames();
    // The names in a buffer as the library prints them: UTF-8, one line feed after each, NUL-terminated.
    static QStringList ReadScenarioNames(std::span<const unsigned char> buffer);

    static const QStringList& ScenarioNames() { return m_scenarioNames; }
    // The library's number (from 1) of the scenario handed over from the file `source`; 0 for none,
    // so a refused file does not move the choice onto its neighbour.
    static int LibraryNumberOf(const QString& source);

private:
    static int AddScenarios(const QList<mdlTextResource>& scenarios);

    static inline QStringList m_scenarioNames;
    static inline QStringList m_librarySources; // by library position; the library outlives the scenes
    static platform::ContentFolder content();

    static inline std::optional<platform::ContentFolder> m_content;
};

} // namespace pneumora
