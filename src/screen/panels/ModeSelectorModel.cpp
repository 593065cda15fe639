/*
 * Answers which controls tabs a mode offers and hands out its description. Two sources are kept
 * apart: a table filled by InitializeModeInfos and the closed-loop description given at
 * construction. The tab queries read only the table, while GetModeInfo uses the closed-loop
 * description for AKRL. The selected mode is read from the store on each call and never cached
 * here.
 */
#include "ModeSelectorModel.h"

#include "MainStore.h"

namespace pneumora {

ModeSelectorModel::ModeSelectorModel(mdlModeInfo autoviaModeInfo, MainStore& store)
    : _autoviaModeInfo(std::move(autoviaModeInfo))
    , _store(store) {}

void ModeSelectorModel::InitializeModeInfos(const std::vector<mdlModeInfo>& modeInfos) {
    for (const mdlModeInfo& info : modeInfos) {
        // Replaces an existing entry in place, so pointers returned earlier by GetModeInfo stay
        // valid but show the new content.
        _modeInfos.insert_or_assign(info.VentModeID, info);
    }
}

VentModeID ModeSelectorModel::SelectedVentMode() const {
    return _store.State()->SelectedVentMode;
}

const mdlModeInfo* ModeSelectorModel::TableInfo(VentModeID mode) const {
    const auto found = _modeInfos.find(mode);
    // A mode without a description gives null, which the tab queries turn into false.
    return found != _modeInfos.end() ? &found->second : nullptr;
}

bool ModeSelectorModel::HasBasicTabForMode(VentModeID mode) const {
    const mdlModeInfo* info = TableInfo(mode);
    return info != nullptr && info->Basic;
}

bool ModeSelectorModel::HasMoreTabForMode(VentModeID mode) const {
    const mdlModeInfo* info = TableInfo(mode);
    return info != nullptr && info->More;
}

bool ModeSelectorModel::HasApneaTabForMode(VentModeID mode) const {
    const mdlModeInfo* info = TableInfo(mode);
    return info != nullptr && info->Apnea;
}

bool ModeSelectorModel::HasTRCTabForMode(VentModeID mode) const {
    const mdlModeInfo* info = TableInfo(mode);
    return info != nullptr && info->TRC;
}

bool ModeSelectorModel::HasPatientTabForMode(VentModeID mode) const {
    const mdlModeInfo* info = TableInfo(mode);
    return info != nullptr && info->Patient;
}

bool ModeSelectorModel::HasTabEnabledForCurrentMode(int tabIndex) const {
    return HasTabEnabledForMode(SelectedVentMode(), tabIndex);
}

bool ModeSelectorModel::HasTabEnabledForMode(VentModeID mode, int tabIndex) const {
    switch (tabIndex) {
    case static_cast<int>(ControlsTab::Basic):
        return HasBasicTabForMode(mode);
    case static_cast<int>(ControlsTab::More):
        return HasMoreTabForMode(mode);
    case static_cast<int>(ControlsTab::Apnea):
        return HasApneaTabForMode(mode);
    case static_cast<int>(ControlsTab::Patient):
        return HasPatientTabForMode(mode);
    // TRC lands here together with unknown indexes, so it is refused even where HasTRCTabForMode
    // is true.
    default:
        return false;
    }
}

const mdlModeInfo* ModeSelectorModel::GetModeInfo(VentModeID mode) const {
    return mode == VentModeID::AKRL ? &_autoviaModeInfo : TableInfo(mode);
}

} // namespace pneumora
