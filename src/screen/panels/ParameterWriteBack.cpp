/*
 * Passes each setting write to the writer at once, or keeps it in a map while holding, until
 * Release writes the map out or Drop empties it.
 */
#include "ParameterWriteBack.h"

#include "VentilatorModel.h"

#include <utility>

namespace pneumora {

namespace {

void writeIntoSettingsModel(mdlVentilatorParameterType type, float value) {
    mdlVentilatorModel* model = mdlVentilatorModel::Instance();
    if (model == nullptr) {
        return;
    }
    // Before the definition data arrives the table has no entries to write into.
    if (const auto& entry = model->currentEntry(type)) {
        entry->FloatValue = value;
    }
}

} // namespace

ParameterWriteBack::ParameterWriteBack(Writer writer)
    : _writer(writer ? std::move(writer) : Writer(&writeIntoSettingsModel)) {}

void ParameterWriteBack::Write(mdlVentilatorParameterType type, float value) {
    if (_holding) {
        // Overwrites the earlier value: 5 and then 8 for one setting leaves only 8 to release.
        _held[type] = value;
        return;
    }
    _writer(type, value);
}

void ParameterWriteBack::Hold() {
    _holding = true;
}

void ParameterWriteBack::Release() {
    _holding = false;
    // The map is emptied before the loop, so a writer that calls Write or Hold cannot change what
    // is being iterated.
    const auto held = std::exchange(_held, {});
    for (const auto& [type, value] : held) {
        _writer(type, value);
    }
}

void ParameterWriteBack::Drop() {
    _holding = false;
    _held.clear();
}

} // namespace pneumora
