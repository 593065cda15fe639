/*
 * Starts the bench's own executable again for each part and turns the figures the children print
 * into ratios to the bare scene. measureFrameRate gathers one Round at a time through runPart, and
 * printReport runs only after all the rounds have succeeded. Report then looks figures up by name
 * and takes medians. The names built here must match those the children print, because a missing
 * name reads as 0 and is not reported as an error.
 */
#include "FrameRate.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace pneumora::bench {

namespace {

// An odd number gives the median a true middle value.
constexpr int Rounds = 3;

using Figures = QMap<QString, double>;

// Runs one part in a process of its own and reads the figures it prints.
Figures runPart(const QString& part, const QStringList& arguments) {
    // A fresh process keeps memory and launch figures of one part from being affected by what
    // another part loaded.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--frame-rate-part"), part} + arguments);
    Figures figures;
    // An empty result is the sign of failure. A child that does not start, takes over 120 s or
    // returns a code other than 0 yields nothing, even if it had already printed some figures.
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        QTextStream(stderr) << child.readAllStandardError();
        return figures;
    }
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        // Other output is skipped: only lines of exactly three words beginning with "figure"
        // count, so a figure's name must not contain a space.
        if (words.size() == 3 && words[0] == "figure") {
            figures.insert(QString::fromLatin1(words[1]), words[2].toDouble());
        }
    }
    return figures;
}

// Sorts its own copy, so the caller's order is kept. Three values give the one at index 1; an even
// number would give the upper of the middle two.
double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The three rounds' figures of one part, each round's bare scene beside it.
struct Round {
    // Each part has its own map because names repeat between them: all three hold a launch_ms.
    Figures bare;
    Figures simulator;
    Figures showroom;
};

using Quotient = double (*)(const Round&, const QString&);

// A figure that is missing or 0 on either side gives 0, which avoids a division by zero. That 0
// still takes part in the median: 0, 1.2 and 1.3 give 1.2.
double ratio(double part, double bare) {
    return bare > 0.0 && part > 0.0 ? part / bare : 0.0;
}

// Holds a reference to the rounds, not a copy, so they must outlive the report.
class Report {
public:
    explicit Report(const std::vector<Round>& rounds)
        : rounds_(rounds) {}

    // The median over the rounds of a figure of the part, divided by the same round's bare one.
    double ratioOf(const Figures Round::*part, const QString& figure, const QString& bareFigure) const {
        std::vector<double> ratios;
        for (const Round& round : rounds_) {
            // Dividing within a round lets a slowdown that hits both parts cancel out: 12 / 10, 24
            // / 20 and 13 / 10 give 1.2, 1.2 and 1.3, so the median is 1.2 although the second
            // round was twice as slow.
            ratios.push_back(ratio((round.*part).value(figure), round.bare.value(bareFigure)));
        }
        return median(ratios);
    }
    // This is the median of the plain figures, so dividing two of these need not give the same
    // number as ratioOf.
    double medianOf(const Figures Round::*part, const QString& figure) const {
        std::vector<double> values;
        for (const Round& round : rounds_) {
            values.push_back((round.*part).value(figure));
        }
        return median(values);
    }

private:
    const std::vector<Round>& rounds_;
};

void printView(QTextStream& out, const Report& report, const Figures Round::*part, const QString& view,
               const QString& asked) {
    // Prefixes the view as printFigures does, so "room" and "_cpu_ms" look up "room_cpu_ms".
    const auto name = [&](const char* figure) { return view + QString::fromLatin1(figure); };
    const double paced = report.medianOf(part, name("_paced_fps"));
    // With nothing moving, the application draws no frames at all.
    const QString drawn = paced < 1.0
                              ? QStringLiteral("no frames while nothing moves")
                              : QStringLiteral("%1 fps as the application draws it").arg(paced, 0, 'f', 0);
    out << QStringLiteral(
               "  %1: %2 x the bare scene's processor time a frame, %3 x its frame rate as fast as "
               "it can draw, %4 x its memory; %5 (%6)\n")
               .arg(view)
               .arg(report.ratioOf(part, name("_cpu_ms"), QStringLiteral("bare_cpu_ms")), 0, 'f', 2)
               .arg(report.ratioOf(part, name("_fps"), QStringLiteral("bare_fps")), 0, 'f', 2)
               .arg(report.ratioOf(part, name("_memory_mb"), QStringLiteral("bare_memory_mb")), 0, 'f', 2)
               .arg(drawn, asked);
}

void printReport(QTextStream& out, const std::vector<Round>& rounds) {
    const Report report(rounds);
    out << QStringLiteral("Medians of %1 rounds against the bare scene drawn in the same round, 1920 x 1080, "
                          "while ventilating with the curves moving:\n")
               .arg(rounds.size());
    // One simulator process supplies both the room and the screen, and one showroom process the
    // showroom and explore views, so the later view's memory includes what the earlier one left
    // loaded.
    printView(out, report, &Round::simulator, QStringLiteral("room"), QStringLiteral("at least 60 asked"));
    printView(out, report, &Round::simulator, QStringLiteral("screen"),
              QStringLiteral("at least 60 asked, at most 1.3 x the processor time and 1.6 x the memory"));
    printView(out, report, &Round::showroom, QStringLiteral("showroom"),
              QStringLiteral("main view with seven devices, at least 60 asked"));
    printView(out, report, &Round::showroom, QStringLiteral("explore"),
              QStringLiteral("a device explored, at least 60 asked"));
    // The same name is read on both sides here, since each part prints its launch under launch_ms
    // in its own map.
    out << QStringLiteral("  launch to the patient panel drawn: %1 x the bare scene's first frame; to the "
                          "onboarding drawn: %2 x (at most 3 asked, warm)\n")
               .arg(report.ratioOf(&Round::simulator, QStringLiteral("launch_ms"),
                                   QStringLiteral("launch_ms")),
                    0, 'f', 1)
               .arg(
                   report.ratioOf(&Round::showroom, QStringLiteral("launch_ms"), QStringLiteral("launch_ms")),
                   0, 'f', 1);
    out << QStringLiteral(
               "  the bare scene itself: %1 ms of processor time a frame, %2 fps as fast as it can "
               "draw, first frame after %3 ms, %4 MB\n")
               .arg(report.medianOf(&Round::bare, QStringLiteral("bare_cpu_ms")), 0, 'f', 1)
               .arg(report.medianOf(&Round::bare, QStringLiteral("bare_fps")), 0, 'f', 0)
               .arg(report.medianOf(&Round::bare, QStringLiteral("launch_ms")), 0, 'f', 0)
               .arg(report.medianOf(&Round::bare, QStringLiteral("bare_memory_mb")), 0, 'f', 0);
    // The first value is the average over the last minute, so it reflects the end of the run, the
    // bench's own work included. The line is left out if the system gives no value.
    double load = 0.0;
    if (getloadavg(&load, 1) == 1) {
        out << QStringLiteral("  (the machine's load average meanwhile: %1 on %2 processors)\n")
                   .arg(load, 0, 'f', 1)
                   .arg(QThread::idealThreadCount());
    }
}

} // namespace

// Runs the rounds in turn and gives up at the first incomplete one with exit code 1, printing no
// medians for the rounds already done.
int measureFrameRate(const QStringList& arguments) {
    QTextStream out(stdout);
    std::vector<Round> rounds;
    for (int index = 0; index < Rounds; ++index) {
        // Braced initializers are evaluated from left to right and runPart waits for its child, so
        // the parts run one at a time, bare first, and do not compete for the processor.
        Round round{runPart(QStringLiteral("bare"), arguments),
                    runPart(QStringLiteral("simulator"), arguments),
                    runPart(QStringLiteral("showroom"), arguments)};
        if (round.bare.isEmpty() || round.simulator.isEmpty() || round.showroom.isEmpty()) {
            // The counts tell which part failed: it is the one with 0 figures.
            out << QStringLiteral("Round %1 did not complete (bare %2, simulator %3, showroom %4 figures)\n")
                       .arg(index + 1)
                       .arg(round.bare.size())
                       .arg(round.simulator.size())
                       .arg(round.showroom.size());
            return 1;
        }
        rounds.push_back(round);
    }
    printReport(out, rounds);
    return 0;
}

} // namespace pneumora::bench
