/*
 * Formats the patient-library calls as CSV lines and keeps up to four files for them, each opened
 * on first use. StartLogging registers this object in the static CorvaneLibrary::callLog; calls
 * then arrive through the private overrides, which build a message for log_ApiCall, and open and
 * write bring it to disk. That pointer is also what logging() tests, so there is no separate
 * running flag. StopLogging unregisters before it closes the files. The file helpers at the end
 * work without the logger and share only its number format.
 */
#include "mdlLogger.h"

#include "ScenarioManager.h"
#include "VentilatorModel.h"
#include "VentilatorParameterType.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>

namespace pneumora {

namespace {

// Numbers as the C locale writes them: a point for decimals, no group separators.
QString number(double value) {
    // Seven significant digits hide the noise of widening a float: 0.1f becomes 0.10000000149 as a
    // double and is written as "0.1".
    return QString::number(value, 'g', 7);
}

QString defaultLogPath() {
    return QDir::temp().filePath(QStringLiteral("CorvaneAPI"));
}

template <typename Enum> QString nameOf(Enum value) {
    const std::string_view name = enumName(value);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

mdlLogger::~mdlLogger() {
    // The static pointer would dangle after this object is gone. The test leaves the registration
    // of another logger alone.
    if (logging()) {
        CorvaneLibrary::callLog = nullptr;
    }
}

QString mdlLogger::fileName(const QString& suffix) const {
    return QDir(logPath.isEmpty() ? defaultLogPath() : logPath).filePath(prefixDateTime + suffix);
}

void mdlLogger::StartLogging() {
    if (logging()) {
        return;
    }
    // A prefix set beforehand is kept. The parts are not padded, so 5 March 2024, 09:07:02 gives
    // "2024-3-5-9-7-2", and the names do not sort by time.
    if (prefixDateTime.isEmpty()) {
        const QDateTime now = QDateTime::currentDateTime();
        prefixDateTime = QStringLiteral("%1-%2-%3-%4-%5-%6")
                             .arg(now.date().year())
                             .arg(now.date().month())
                             .arg(now.date().day())
                             .arg(now.time().hour())
                             .arg(now.time().minute())
                             .arg(now.time().second());
    }
    if (const mdlVentilatorModel* settings = mdlVentilatorModel::Instance()) {
        log_VentData(settings->GetCurrentVentModeID());
    }
    CorvaneLibrary::callLog = this;
    qInfo().noquote() << QStringLiteral("Logging the patient-model calls to %1").arg(fileName(QString()));
    Q_EMIT loggingChanged();
}

void mdlLogger::StopLogging() {
    if (!logging()) {
        return;
    }
    // Unregistered first, so that no later call can reopen a file that closeAll has just closed.
    CorvaneLibrary::callLog = nullptr;
    closeAll();
    Q_EMIT loggingChanged();
}

void mdlLogger::onDisabled() {
    StopLogging();
    // StopLogging returns early when this logger is not registered, yet the public log methods may
    // have opened files even then; this closes those.
    closeAll();
}

void mdlLogger::closeAll() {
    const bool any = calls_ || ventData_ || buffer_ || parameters_;
    calls_.reset();
    ventData_.reset();
    buffer_.reset();
    parameters_.reset();
    // The next run then takes a fresh time stamp. With the old prefix, open would truncate the
    // files of the run just ended.
    prefixDateTime.clear();
    if (any) {
        qInfo().noquote() << "Log files disposed";
    }
}

// Opens the file only when the pointer is empty, so the header is written once per run. A file
// that failed to open stays in the pointer, closed: the warning comes once, and write skips its
// lines.
QFile& mdlLogger::open(std::unique_ptr<QFile>& file, const QString& suffix, const QString& header) {
    if (!file) {
        QDir().mkpath(QFileInfo(fileName(suffix)).path());
        file = std::make_unique<QFile>(fileName(suffix));
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qWarning().noquote()
                << QStringLiteral("%1 could not be written: %2").arg(file->fileName(), file->errorString());
        } else if (!header.isEmpty()) {
            file->write(header.toUtf8() + '\n');
        }
    }
    return *file;
}

void mdlLogger::write(std::unique_ptr<QFile>& file, const QString& line) {
    if (file && file->isOpen()) {
        file->write(line.toUtf8() + '\n');
        // Flushed line by line, so that the log up to the last call survives a crash of the
        // program.
        file->flush();
    }
}

void mdlLogger::log_ApiCall(const QString& msg) {
    open(calls_, QStringLiteral("_CorvaneAPI_Calls.csv"), QString());
    write(calls_, number(lastTime_) + sep + msg);
}

void mdlLogger::log_VentData(VentModeID mode) {
    const mdlVentilatorModel* settings = mdlVentilatorModel::Instance();
    if (settings == nullptr) {
        return;
    }
    QString header = QStringLiteral("Mode");
    QString record = nameOf(mode) + sep;
    // Header and record grow in the same pass over the table, which keeps each value under the
    // name of its parameter.
    for (const auto& row : EnumNames<mdlVentilatorParameterType>::table()) {
        header += sep + nameOf(row.value);
        // Read only: the live settings stay as they are.
        record += number(settings->GetVentilatorParameterDefaultValue(row.value, mode)) + sep;
    }
    open(ventData_, QStringLiteral("_CorvaneAPI_VentData.csv"), header);
    write(ventData_, record);
}

void mdlLogger::log_WriteBuffer(float time, float pressure, float volume, float flow) {
    const QString comma = QStringLiteral(",");
    open(buffer_, QStringLiteral("_CorvaneAPI_buffer.csv"), QStringLiteral("Time,Pressure,Volume,Flow"));
    write(buffer_,
          number(time) + comma + number(pressure) + comma + number(volume) + comma + number(flow) + comma);
}

void mdlLogger::log_Parameter(const QString& name, float value, int idScenario, const QString& scenarioName) {
    open(parameters_, QStringLiteral("_CorvaneAPI_parameters.csv"),
         QStringLiteral("Name,Value,IdScenario,Scenario Name"));
    write(parameters_,
          QStringList{name, number(value), QString::number(idScenario), scenarioName}.join(QLatin1Char(',')));
}

void mdlLogger::ModelCalled(const float (&s)[7], float time, float nextRate) {
    // Set before log_ApiCall, which puts lastTime_ at the head of the line. The scenario and
    // chapter calls carry no time of their own and so repeat the one of the latest model call.
    lastTime_ = time;
    log_ApiCall(
        QStringLiteral("callModel (rate = %1, vt = %2, pinsp = %3, fio2 = %4, peep = %5, i2e = %6, ets = %7, "
                       "out_next_rr = %8)")
            .arg(number(s[0]), number(s[1]), number(s[2]), number(s[3]), number(s[4]), number(s[5]),
                 number(s[6]), number(nextRate)));
}

// The first arg call fills %1 to %9; the second fills %10, the only marker left.
void mdlLogger::RCModelCalled(float time, float data, short state, short maneuver, const float (&out)[7]) {
    lastTime_ = time;
    log_ApiCall(
        QStringLiteral("callRCModel data = %1, state = %2, maneuver = %3, flow = %4, vol = %5, peso = %6, "
                       "paw = %7, ptp = %8, etco2_mmHg = %9, plethys = %10")
            .arg(number(data), QString::number(state), QString::number(maneuver), number(out[0]),
                 number(out[1]), number(out[2]), number(out[3]), number(out[4]), number(out[5]))
            .arg(number(out[6])));
    // The buffer file wants pressure, volume, flow, while the library's array starts with flow and
    // volume, hence the indexes 3, 1, 0.
    log_WriteBuffer(time, out[3], out[1], out[0]);
}

void mdlLogger::ScenarioAdded(short result) {
    log_ApiCall(QStringLiteral("addScenario (%1)").arg(result));
}

void mdlLogger::ScenarioSet(int index) {
    const mdlScenarioManager* scenarios = mdlScenarioManager::Instance();
    // An index outside the list, like an absent manager, gives an empty name, and the call is
    // still logged.
    const QString name = scenarios != nullptr ? scenarios->scenarioNames().value(index) : QString();
    log_ApiCall(QStringLiteral("setScenario (%1, %2)").arg(index).arg(name));
}

void mdlLogger::ChapterSet(short index) {
    log_ApiCall(QStringLiteral("setChapter (%1").arg(index));
}

QString mdlFileHandler::writePath() {
    return QDir::tempPath();
}

namespace {

// QDir::filePath returns an absolute name unchanged, so only relative names end up in the
// temporary folder.
QString inCache(const QString& filename) {
    return QDir(mdlFileHandler::writePath()).filePath(filename);
}

void writeText(const QString& filename, const QString& text, QIODevice::OpenMode mode) {
    QFile file(inCache(filename));
    if (!file.open(mode)) {
        qWarning().noquote()
            << QStringLiteral("%1 could not be written: %2").arg(file.fileName(), file.errorString());
        return;
    }
    file.write(text.toUtf8());
}

} // namespace

// Writes no header, while LoadSamplesFromCSV skips the first line: a new file needs its header
// from WriteStringToCSV first, or its first sample is lost on reading.
void mdlFileHandler::AppendSamplesToCSV(const QList<mdlSample>& samples, const QString& filename) {
    QString text;
    for (const mdlSample& sample : samples) {
        text += number(sample.t) + delimiter + number(sample.d) + QLatin1Char('\n');
    }
    AppendStringToCSV(text, filename);
}

QList<mdlSample> mdlFileHandler::LoadSamplesFromCSV(const QString& filename) {
    QFile file(inCache(filename));
    QList<mdlSample> samples;
    if (!file.open(QIODevice::ReadOnly)) {
        return samples;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // "t,d\n0,1\n0.5,2\n" splits into four parts, the last one empty; i runs over 1 and 2 and
    // gives two samples.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QStringList fields = lines[i].trimmed().split(delimiter);
        bool timeOk = false;
        bool valueOk = false;
        const float t = fields.value(0).toFloat(&timeOk);
        const float d = fields.value(1).toFloat(&valueOk);
        // A line with a missing or unreadable field is skipped without a warning, as value()
        // yields an empty text that does not convert.
        if (timeOk && valueOk) {
            samples.append({t, d});
        }
    }
    return samples;
}

QString mdlFileHandler::LoadHeaderFromCSV(const QString& filename) {
    QFile file(inCache(filename));
    // A file that cannot be opened is treated like an empty one, with the same warning.
    const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    if (text.isEmpty()) {
        qWarning().noquote() << "File you are trying to open is empty.";
        return {};
    }
    return text.section(QLatin1Char('\n'), 0, 0);
}

void mdlFileHandler::AppendStringToCSV(const QString& input, const QString& filename) {
    writeText(filename, input, QIODevice::WriteOnly | QIODevice::Append);
}

void mdlFileHandler::WriteStringToCSV(const QString& input, const QString& filename) {
    writeText(filename, input, QIODevice::WriteOnly | QIODevice::Truncate);
}

// Drops the characters instead of replacing them: "a b:c" becomes "abc". Different names can
// therefore become equal, and a name can end up empty.
QString mdlFileHandler::CleanFilename(const QString& fileName) {
    QString clean;
    for (const QChar c : fileName) {
        if (c != QLatin1Char('/') && c != QChar(0) && c != QLatin1Char(' ') &&
            !QStringLiteral("\\:*?\"<>|").contains(c)) {
            clean += c;
        }
    }
    return clean;
}

} // namespace pneumora
