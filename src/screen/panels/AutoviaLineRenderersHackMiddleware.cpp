/*
 * Two steps in the store's action chain, each handing the action on by calling next. One hides the
 * line renderers before the screen is left and shows them again after the return to the main
 * screen; the other logs every action that reaches it.
 */
#include "AutoviaLineRenderersHackMiddleware.h"

#include "MainStore.h"

#include <QDebug>

namespace pneumora {

void AutoviaLineRenderersHackMiddleware::Process(MainStore& store, const StateAction& action,
                                                 const std::function<void()>& next) {
    switch (action.Type) {
    case StateActionType::NavigateToControls:
    case StateActionType::NavigateToTarget:
    case StateActionType::NavigateToAlarms:
        // The store's flag is set even when there is no presenter, so the state is kept either
        // way.
        store.SetLineRenderersDisabled(true);
        if (ILineRenderersHost* presenter = _autoviaPresenter()) {
            presenter->HideLineRenderers();
        }
        break;
    default:
        break;
    }
    // Runs for every action type, since the rest of the chain depends on it. Hiding comes before
    // it and showing after it, so the lines reappear only once the navigation has been handled.
    next();
    if (action.Type == StateActionType::NavigateToMainScreen) {
        store.SetLineRenderersDisabled(false);
        if (ILineRenderersHost* presenter = _autoviaPresenter()) {
            presenter->ShowLineRenderers();
        }
    }
}

namespace {

// The branches are chosen at compile time, so toString and enumName are needed only for the types
// that reach them. Any type not named here reads "record".
QString payloadText(const StatePayload& payload) {
    return std::visit(
        [](const auto& value) -> QString {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::monostate>) {
                return QStringLiteral("none");
            } else if constexpr (std::is_same_v<Value, bool>) {
                return value ? QStringLiteral("True") : QStringLiteral("False");
            } else if constexpr (std::is_same_v<Value, int>) {
                return QString::number(value);
            } else if constexpr (std::is_same_v<Value, QString>) {
                return value;
            } else if constexpr (std::is_enum_v<Value>) {
                return QString::fromLatin1(enumName(value));
            } else if constexpr (std::is_same_v<Value, VentilatorParameterPanelData>) {
                return value.toString();
            } else {
                return QStringLiteral("record");
            }
        },
        payload);
}

} // namespace

void DebugMiddleware::Process(MainStore&, const StateAction& action, const std::function<void()>& next) {
    // Both values go into one arg call, which replaces them in a single pass; a payload that
    // itself contains "%1" is therefore printed unchanged.
    qInfo().noquote() << QStringLiteral("DebugMiddleware-before: action %1, payload %2")
                             .arg(QString::fromLatin1(enumName(action.Type)), payloadText(action.Payload));
    next();
}

} // namespace pneumora
