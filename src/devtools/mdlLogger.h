#pragma once

#include "CorvaneLibrary.h"
#include "VentModeID.h"
#include "mdlSingleton.h"

#include <QFile>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

// CSV logs of the patient-library calls for diagnosis, started and stopped from the debug menu: every
// call of the model, per breath and per sample, goes to "<run>_CorvaneAPI_Calls.csv", the samples also to
// "_buffer.csv", and the defaults of the mode that runs to "_VentData.csv", all in the folder CorvaneAPI
// of the temporary folder. Numbers are written in the C locale, whatever the user's.
class mdlLogger : public mdlSingleton<mdlLogger>, private ICorvaneCallLog {
    Q_OBJECT
    QML_NAMED_ELEMENT(PatientCallLogger)
    Q_PROPERTY(bool logging READ logging NOTIFY loggingChanged)
    Q_PROPERTY(QString logPath MEMBER logPath)

public:
    using mdlSingleton<mdlLogger>::mdlSingleton;
    ~mdlLogger() override;

    QString logPath;
    QString sep = QStringLiteral(",");
    QString prefixDateTime;

    Q_INVOKABLE void StartLogging();
    Q_INVOKABLE void StopLogging();
    bool logging() const { return CorvaneLibrary::callLog == this; }

    void log_ApiCall(const QString& msg);
    void log_VentData(VentModeID mode);
    void log_WriteBuffer(float time, float pressure, float volume, float flow);
    void log_Parameter(const QString& name, float value, int idScenario, const QString& scenarioName);
    // The file of a suffix, as this run names it.
    QString fileName(const QString& suffix) const;

Q_SIGNALS:
    void loggingChanged();

protected:
    void onDisabled() override;

private:
    void ModelCalled(const float (&settings)[7], float time, float nextRate) override;
    void RCModelCalled(float time, float data, short state, short maneuver, const float (&out)[7]) override;
    void ScenarioAdded(short result) override;
    void ScenarioSet(int index) override;
    void ChapterSet(short index) override;

    QFile& open(std::unique_ptr<QFile>& file, const QString& suffix, const QString& header);
    void write(std::unique_ptr<QFile>& file, const QString& line);
    void closeAll();

    std::unique_ptr<QFile> calls_, ventData_, buffer_, parameters_;
    float lastTime_ = 0;
};

// Small CSV files of time and value in the temporary folder.
struct mdlSample {
    float t = 0;
    float d = 0;
};

class mdlFileHandler {
public:
    static QString writePath();
    static inline const QString delimiter = QStringLiteral(",");

    static void AppendSamplesToCSV(const QList<mdlSample>& samples, const QString& filename);
    // Every line after the header and before the last (which a file ending in a line break leaves empty).
    static QList<mdlSample> LoadSamplesFromCSV(const QString& filename);
    static QString LoadHeaderFromCSV(const QString& filename);
    static void AppendStringToCSV(const QString& input, const QString& filename);
    static void WriteStringToCSV(const QString& input, const QString& filename);
    static QString CleanFilename(const QString& fileName);
};

} // namespace pneumora
