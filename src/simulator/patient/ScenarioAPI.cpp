/*
 * Hands scenario texts to the patient library and remembers which source file landed at which
 * library index. Both load overloads end in AddScenarios, which fills m_librarySources and then
 * refreshes m_scenarioNames from the library's own printout. LibraryNumberOf searches those
 * recorded sources, so it finds a file only after a load that the library accepted. The state is
 * static and so shared by every user of the class, and the sources are kept from one load to the
 * next.
 */
#include "ScenarioAPI.h"

#include "ContentFolder.h"
#include "CorvaneLibrary.h"
#include "PatientModelEnum.h"
#include "ScenarioNumbers.h"

#include <QDebug>
#include <QFile>
#include <vector>

namespace pneumora {

namespace {
const QString scenarioFolder = QStringLiteral("scenarios");
}

QString mdlScenarioAPI::scenarioFullPath() {
    return content().root() + QLatin1Char('/') + scenarioFolder;
}

platform::ContentFolder mdlScenarioAPI::content() {
    return m_content.value_or(platform::ContentFolder());
}

QString mdlScenarioAPI::Get_Local_IdList_Config(const QString& configFileName) {
    // The name comes from scene data: it names a file of the scenario folder and nothing elsewhere.
    const bool plainName = !configFileName.contains(QLatin1Char('/')) &&
                           !configFileName.contains(QLatin1Char('\\')) &&
                           configFileName != QStringLiteral("..");
    const auto path = content().filePath(scenarioFolder + QLatin1Char('/') + configFileName);
    QFile file(path.value_or(QString()));
    // The tests run from left to right, so a name with a separator or without a resolved path is
    // turned away before the file is opened.
    if (!plainName || !path || !file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("Model configuration '%1' could not be read in %2")
                                    .arg(configFileName, scenarioFullPath());
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

int mdlScenarioAPI::LoadScenariosIntoModel(const QList<mdlTextResource>* scenarios) {
    return scenarios == nullptr ? 0 : AddScenarios(*scenarios);
}

int mdlScenarioAPI::LoadScenariosIntoModel(const QStringList* scenarios) {
    if (scenarios == nullptr) {
        return 0;
    }
    QList<mdlTextResource> texts;
    for (const QString& text : *scenarios) {
        // Without a source, a refusal is reported as given at run time, and LibraryNumberOf cannot
        // find the scenario.
        texts.append({QString(), text, QString()});
    }
    return AddScenarios(texts);
}

int mdlScenarioAPI::AddScenarios(const QList<mdlTextResource>& scenarios) {
    int last = 0; // "index + 1" of none added
    bool added = false;
    for (const mdlTextResource& scenario : scenarios) {
        if (scenario.text.isEmpty()) {
            continue;
        }
        QByteArray text = scenario.text.toUtf8();
        const short index = CorvaneLibrary::addScenario(text);
        if (index < 0) {
            // The first line of a damaged file may be anything: the file names it, the line only helps.
            qWarning().noquote() << QStringLiteral("The patient library refused the scenario %1, whose first "
                                                   "line reads \"%2\"")
                                        .arg(scenario.source.isEmpty()
                                                 ? QStringLiteral("given at run time")
                                                 : QStringLiteral("in '%1'").arg(scenario.source),
                                             ScenarioNumbers::Quoted(scenario.name));
            continue;
        }
        // The list is indexed by library position, so gaps are filled with empty strings: index 2
        // on an empty list makes three entries, the first two empty.
        if (m_librarySources.size() <= index) {
            m_librarySources.resize(index + 1);
        }
        m_librarySources[index] = scenario.source;
        last = index;
        added = true;
    }
    m_scenarioNames = GetScenarioNames();
    // With 4 as the last index the result is 5. A result of 1 means either that the last text went
    // to index 0 or that none was added.
    return added ? last + 1 : 1;
}

int mdlScenarioAPI::LibraryNumberOf(const QString& source) {
    // A source that is not found gives -1 + 1 = 0, and one at index 3 gives 4. Empty sources are
    // excluded first because gaps and run-time scenarios are stored as empty strings and would
    // match. For a file loaded twice, the first position counts.
    return source.isEmpty() ? 0 : static_cast<int>(m_librarySources.indexOf(source)) + 1;
}

QStringList mdlScenarioAPI::GetScenarioNames() {
    std::vector<unsigned char> buffer(mdlPatientModelEnum::ScenarioNameBufferSize, 0);
    CorvaneLibrary::printScenarioNames(buffer.data());
    return ReadScenarioNames(buffer);
}

QStringList mdlScenarioAPI::ReadScenarioNames(std::span<const unsigned char> buffer) {
    QStringList names;
    QByteArray current;
    for (const unsigned char byte : buffer) {
        if (byte == 0) {
            // Text between the last line feed and the NUL still counts as a name: "A\nB" followed
            // by NUL gives A and B.
            if (!current.isEmpty()) {
                names.append(QString::fromUtf8(current));
            }
            return names;
        }
        if (byte == '\n') {
            // An empty line is kept as an empty name, so the names after it keep their positions.
            names.append(QString::fromUtf8(current).trimmed());
            current.clear();
        } else {
            current.append(static_cast<char>(byte));
        }
    }
    return names; // a name without its line feed at the end of the buffer is dropped
}

} // namespace pneumora
