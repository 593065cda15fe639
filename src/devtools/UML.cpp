/*
 * Builds the text of a Mermaid sequence diagram from nested BEGIN and END calls. The state is
 * static and shared by all callers: m_sequence is the stack of open calls, umlBuilder the lines so
 * far. The first BEGIN opens the diagram, the END that empties the stack closes it, and
 * OutputDiagram() logs the text and clears it.
 */
#include "UML.h"

#include <QDebug>
#include <QMetaObject>

namespace pneumora {

namespace {

// "Run(int)" becomes "Run" and a bare "Run" stays as it is, so a BEGIN given a full signature
// still matches an END given the name alone.
QString beforeParenthesis(const QString& functionName) {
    return functionName.section(QLatin1Char('('), 0, 0);
}

} // namespace

QString UML::className(const QObject* instance) {
    return instance != nullptr ? QString::fromLatin1(instance->metaObject()->className())
                               : QStringLiteral("StaticClass");
}

void UML::StartDiagram() {
    umlBuilder.append(QStringLiteral("```mermaid"));
    umlBuilder.append(QStringLiteral("sequenceDiagram"));
    isDiagramStarted = true;
}

void UML::EndDiagram() {
    umlBuilder.append(QStringLiteral("```"));
    isDiagramStarted = false;
}

void UML::OutputDiagram() {
    qInfo().noquote() << umlBuilder.join(QLatin1Char('\n'));
    umlBuilder.clear();
}

void UML::BEGIN(const QObject* callerInstance, const QString& memberName, bool isSequenceStart) {
    BEGIN(className(callerInstance), memberName, isSequenceStart);
}

void UML::END(const QObject* objectInstance, const QString& functionName) {
    END(className(objectInstance), functionName);
}

void UML::BEGIN(const QString& klass, const QString& functionName, bool isSequenceStart) {
    if (!isDiagramStarted) {
        StartDiagram();
    }
    const QString function = beforeParenthesis(functionName);
    // Read before the push, while the top of the stack is still the calling class. With A's call
    // open, BEGIN("B", "g()") adds "A ->> B: g".
    QString caller = m_sequence.empty() ? QString() : m_sequence.back().first;
    m_sequence.emplace_back(klass, function);
    // An outermost call has no caller to draw from, so the class is declared and its arrow starts
    // and ends at itself. A marked start is drawn the same way even inside another call.
    if (isSequenceStart || caller.isEmpty()) {
        umlBuilder.append(QStringLiteral("participant ") + klass);
        caller = klass;
    }
    umlBuilder.append(caller + QStringLiteral(" ->> ") + klass + QStringLiteral(": ") + function);
}

void UML::END(const QString& klass, const QString& functionName) {
    const QString function = beforeParenthesis(functionName);
    if (m_sequence.empty()) {
        umlBuilder.append(QStringLiteral("ERROR: Begin/End mismatch tags"));
        return;
    }
    // These names refer into the stack's last entry, so the pop must stay below their last use.
    const auto& [topClass, topFunction] = m_sequence.back();
    if (topClass == klass && topFunction == function) {
        umlBuilder.append(klass + QStringLiteral(" -->> ") + klass + QStringLiteral(": return"));
    } else {
        umlBuilder.append(
            QStringLiteral("UML: ERROR: Begin/End mismatch class/function names: (%1, %2) != (%3, %4)")
                .arg(topClass, topFunction, klass, function));
    }
    // Popped after a mismatch too, so that each END closes one BEGIN and the stack can still
    // empty.
    m_sequence.pop_back();
    if (m_sequence.empty()) {
        EndDiagram();
    }
}

} // namespace pneumora
