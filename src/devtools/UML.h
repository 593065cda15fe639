#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace pneumora {

// A call tracer for developers: BEGIN and END around calls build a sequence diagram in Mermaid's text
// form, written to the log by OutputDiagram. Wired into nothing; add the calls where a trace is needed.
class UML {
public:
    static void BEGIN(const QObject* callerInstance, const QString& memberName, bool isSequenceStart = false);
    static void BEGIN(const QString& className, const QString& functionName, bool isSequenceStart = false);
    static void END(const QObject* objectInstance, const QString& functionName);
    static void END(const QString& className, const QString& functionName);
    static void StartDiagram();
    static void EndDiagram();
    static void OutputDiagram();
    // The diagram so far, one line each.
    static const QStringList& diagram() { return umlBuilder; }

private:
    static QString className(const QObject* instance);
    static inline std::vector<std::pair<QString, QString>> m_sequence;
    static inline QStringList umlBuilder;
    static inline bool isDiagramStarted = false;
};

} // namespace pneumora
