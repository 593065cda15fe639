/*
 * Maps store actions to functions that change the one MainState they are given, through a constant
 * table that storeReducers hands out as a map. Settings live in two sets of records: the live
 * VentilatorParameters and the staged PanelValues. Selecting the closed-loop mode fills the staged
 * set from the live one, the panel actions edit it, and the apply actions copy its values back to
 * the live set. ButtonEventMode decides which of the two sets a ParameterUpdated action writes.
 */
#include "Reducers.h"

#include <QDebug>
#include <QString>
#include <string>

namespace pneumora {

namespace {

using Type = mdlVentilatorParameterType;
using Action = StateActionType;

// The length is passed along because a string_view need not end in a null character.
QString typeName(Type type) {
    const std::string_view name = enumName(type);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Rules W and P: only an existing record takes the value; a missing one is reported and skipped.
void writeValue(VentilatorParameterMap& parameters, Type type, float value, const char* mapName) {
    // Looked up with find because operator[] would insert a default record with type Invalid and
    // zero bounds.
    const auto found = parameters.find(type);
    if (found == parameters.end()) {
        qCritical().noquote() << QStringLiteral("Parameter %1 does not exist in %2")
                                     .arg(typeName(type), QString::fromLatin1(mapName));
        return;
    }
    // Bounds, decimals and resolution keep what the record had, and the value is stored as given,
    // without clamping.
    found->second.Value = value;
}

void writeVentilatorParameter(MainState& state, Type type, float value) {
    writeValue(state.VentilatorParameters, type, value, "ventilatorParameters");
}

// Throws for a mode without a registered list, which abandons the whole action. The reference
// points into the state, so a caller must not change VentilatorParameterTypes while it uses the
// list.
const VentilatorParameterTypeList& typesOfMode(const MainState& state, VentModeID mode) {
    const auto found = state.VentilatorParameterTypes.find(mode);
    if (found == state.VentilatorParameterTypes.end()) {
        throw StoreUsageError("No parameter types registered for mode " + std::string(enumName(mode)));
    }
    return found->second;
}

// Stricter than writeValue: a missing staged record throws instead of being reported and skipped,
// so an apply action either finds the staged values it needs or is abandoned.
const VentilatorParameterPanelData& stagedRecord(const MainState& state, Type type) {
    const auto found = state.PanelValues.find(type);
    if (found == state.PanelValues.end()) {
        throw StoreUsageError("No staged value for parameter " + std::string(enumName(type)));
    }
    return found->second;
}

// Updates one field of a staged record; a type that is not staged is ignored without a message.
template <float VentilatorParameterPanelData::*field>
void updatePanelField(MainState& state, const StateAction& action) {
    // The payload is a whole record, but only its type and the field chosen by the template
    // argument are read. With UpdatePanelMinValue, a record of Value 7 and MinValue 2 sets the
    // staged minimum to 2 and leaves the staged value alone.
    const auto& record = action.payloadAs<VentilatorParameterPanelData>();
    const auto found = state.PanelValues.find(record.VentilatorParameterType);
    if (found != state.PanelValues.end()) {
        found->second.*field = record.*field;
    }
}

// The mode in the payload chooses which types are copied, so staged records outside its list are
// left out. If a later type is not staged, the values already written go with the abandoned state
// copy. Only Value is copied; the live bounds stay.
void applyPanelValues(MainState& state, const StateAction& action) {
    for (const Type type : typesOfMode(state, action.payloadAs<VentModeID>())) {
        writeVentilatorParameter(state, type, stagedRecord(state, type).Value);
    }
}

void applyPanelValue(MainState& state, const StateAction& action) {
    const Type type = action.payloadAs<Type>();
    writeVentilatorParameter(state, type, stagedRecord(state, type).Value);
}

void updateButtonEventMode(MainState& state, const StateAction& action) {
    state.ButtonEventMode = action.payloadAs<CircleButtonEventMode>();
}

void updateUIProxyState(MainState& state, const StateAction& action) {
    state.IsUIInProxyState = action.payloadAs<bool>();
}

void setVentilatorParameters(MainState& state, const StateAction& action) {
    state.VentilatorParameters = action.payloadAs<VentilatorParameterMap>();
}

// Operator[] is wanted here: it adds the record if the type is new and otherwise replaces it
// whole. Taking the key from the record keeps the map key and VentilatorParameterType in
// agreement.
void setVentilatorParameter(MainState& state, const StateAction& action) {
    const auto& record = action.payloadAs<VentilatorParameterPanelData>();
    state.VentilatorParameters[record.VentilatorParameterType] = record;
}

// Writes the live record whatever ButtonEventMode says, unlike parameterUpdated.
void setVentilatorParameterValue(MainState& state, const StateAction& action) {
    const auto& payload = action.payloadAs<ParameterValue>();
    writeVentilatorParameter(state, payload.ParameterType, payload.Value);
}

void parameterUpdated(MainState& state, const StateAction& action) {
    const auto& payload = action.payloadAs<ParameterUpdatedPayload>();
    // The same test as shownRecord in the selectors uses, so an edit lands in the set that the
    // parameter readers show. Both must change together.
    if (state.ButtonEventMode != CircleButtonEventMode::VentilatorParameter) {
        writeValue(state.PanelValues, payload.ParameterType, payload.Value, "panelValues");
    } else {
        writeVentilatorParameter(state, payload.ParameterType, payload.Value);
    }
}

// Rule S: the closed-loop mode is staged from the live records of its settings.
void restageClosedLoopMode(MainState& state) {
    // Collected aside and moved in at the end, so staged records of an earlier selection do not
    // survive.
    VentilatorParameterMap staged;
    for (const Type type : typesOfMode(state, VentModeID::AKRL)) {
        const auto found = state.VentilatorParameters.find(type);
        if (found == state.VentilatorParameters.end()) {
            qCritical().noquote()
                << QStringLiteral("Parameter %1 does not exist in ventilatorParameters").arg(typeName(type));
            // The type stays unstaged, so a later ApplyPanelValues for this mode throws in
            // stagedRecord unless the type has been staged by then.
            continue;
        }
        staged[type] = found->second;
    }
    state.PanelValues = std::move(staged);
}

void updateSelectedVentMode(MainState& state, const StateAction& action) {
    state.SelectedVentMode = action.payloadAs<VentModeID>();
    if (state.SelectedVentMode == VentModeID::AKRL) {
        // Custom differs from VentilatorParameter, so from here on edits go to the staged records
        // and the live settings wait for an apply action. Selecting another mode changes neither
        // ButtonEventMode nor PanelValues.
        state.ButtonEventMode = CircleButtonEventMode::Custom;
        restageClosedLoopMode(state);
    }
}

// Leaving the closed-loop mode turns its automatic controls back to manual, in this order.
constexpr Type closedLoopSwitches[] = {Type::Patient_Condition, Type::PEEP_Mode, Type::PercentMinVol_Mode,
                                       Type::Oxygen_Mode, Type::Lobrel};

void updateActiveVentMode(MainState& state, const StateAction& action) {
    // Must come before the next line overwrites ActiveVentMode. Going from AKRL to KRL leaves AKRL
    // as the previous mode and resets the switches; AKRL to AKRL, or KRL to KRL, resets nothing.
    state.PreviousVentMode = state.ActiveVentMode;
    state.ActiveVentMode = action.payloadAs<VentModeID>();
    if (state.ActiveVentMode != VentModeID::AKRL && state.PreviousVentMode == VentModeID::AKRL) {
        for (const Type type : closedLoopSwitches) {
            // Goes to the live records even while edits are staged. For Patient_Condition, 0
            // clears every condition bit.
            writeVentilatorParameter(state, type, 0.0F);
        }
    }
}

void updateVentilationState(MainState& state, const StateAction& action) {
    state.VentilationState = action.payloadAs<VentStatus>();
    if (state.VentilationState == VentStatus::Running) {
        // Latches: later states other than Running leave it true.
        state.HasVentilationOnceStarted = true;
    }
}

// Leaving for the controls, the target or the main screen ends staging.
void editLiveSettings(MainState& state, const StateAction&) {
    // ParameterUpdated now writes the live records again. PanelValues keeps its contents, but
    // edits that were not applied no longer show.
    state.ButtonEventMode = CircleButtonEventMode::VentilatorParameter;
}

struct ReducerRow {
    StateActionType type;
    Reducer reduce;
};

// A new reducer needs a row here to take effect. Rows may share a function, as the three
// navigation actions do.
constexpr ReducerRow reducerTable[] = {
    {Action::UpdatePanelValue, &updatePanelField<&VentilatorParameterPanelData::Value>},
    {Action::UpdatePanelMinValue, &updatePanelField<&VentilatorParameterPanelData::MinValue>},
    {Action::UpdatePanelMaxValue, &updatePanelField<&VentilatorParameterPanelData::MaxValue>},
    {Action::ApplyPanelValues, &applyPanelValues},
    {Action::ApplyPanelValue, &applyPanelValue},
    {Action::UpdateButtonEventMode, &updateButtonEventMode},
    {Action::UpdateUIProxyState, &updateUIProxyState},
    {Action::SetVentilatorParameters, &setVentilatorParameters},
    {Action::SetVentilatorParameter, &setVentilatorParameter},
    {Action::SetVentilatorParameterValue, &setVentilatorParameterValue},
    {Action::ParameterUpdated, &parameterUpdated},
    {Action::UpdateSelectedVentMode, &updateSelectedVentMode},
    {Action::UpdateActiveVentMode, &updateActiveVentMode},
    {Action::UpdateVentilationState, &updateVentilationState},
    {Action::NavigateToControls, &editLiveSettings},
    {Action::NavigateToTarget, &editLiveSettings},
    {Action::NavigateToMainScreen, &editLiveSettings},
};

} // namespace

std::map<StateActionType, Reducer> storeReducers() {
    std::map<StateActionType, Reducer> reducers;
    for (const auto& row : reducerTable) {
        // Emplace keeps the first row of a type, so a second row for the same type would be
        // ignored.
        reducers.emplace(row.type, row.reduce);
    }
    return reducers;
}

} // namespace pneumora
