#pragma once

#include "ApiException.h"

#include <CorvaneLibrary2.h>
#include <QString>
#include <type_traits>
#include <utility>

namespace pneumora {

// The 50 entry points of the patient library, in the order of its header. Only the header's
// declarations are used (for the types): the library is never linked, it is opened at run time.
// clang-format off
#define PNEUMORA_PATIENT_LIBRARY_ENTRY_POINTS(X) \
    X(initModel_CL2) \
    X(reInitModel_CL2) \
    X(addScenario_CL2) \
    X(setScenario_CL2) \
    X(getScenarioNum_CL2) \
    X(printScenarioNames_CL2) \
    X(getScenarioTime_CL2) \
    X(getCurrentScenarioDuration_CL2) \
    X(vpkg_to_vml_CL2) \
    X(vml_to_vpkg_CL2) \
    X(getChapterCount_CL2) \
    X(getChapterNum_CL2) \
    X(getManualMode_CL2) \
    X(setChapter_CL2) \
    X(setManualMode_CL2) \
    X(callAKRL_CL2) \
    X(updateSBT_CL2) \
    X(setLobrel_CL2) \
    X(getSBTInfos_CL2) \
    X(setZelviMode_CL2) \
    X(getStandardKRLParam_CL2) \
    X(getKRLParam_CL2) \
    X(getSBTSettings_CL2) \
    X(setO2CtrLowerFiO2Limit_CL2) \
    X(getO2CtrLowerFiO2Limit_CL2) \
    X(isPEEPAutoAllowed_CL2) \
    X(zqt_CO2threasholds_CL2) \
    X(zqt_CO2threasholdsLBR_CL2) \
    X(zqt_O2threasholds_CL2) \
    X(zqt_PEFIOS_inc_CL2) \
    X(zqt_PEFIOS_dec_CL2) \
    X(callModel_CL2) \
    X(callModelETS_CL2) \
    X(callModelETS_postNIV_CL2) \
    X(callModelETS_Pmax_CL2) \
    X(callModelETS_PmaxPlim_CL2) \
    X(callModel_Apnea_CL2) \
    X(callModel_EndApnea_CL2) \
    X(getASpontRateIfPatientIsSpont_CL2) \
    X(getLastModelOut_CL2) \
    X(getLastSpontOut_CL2) \
    X(modifyParameter_CL2) \
    X(modifyInitialParameter_CL2) \
    X(getParameterValue_CL2) \
    X(setRCsampleTime_CL2) \
    X(getRCsampleTime_CL2) \
    X(callRCmodel_inclMetabolics_CL2) \
    X(resetRC_CL2) \
    X(rcModelCurveReset_CL2) \
    X(rcModelCurveInit_CL2)
// clang-format on

// The patient library `CorvaneLibrary2.0`, opened from a file on the first call of any entry point and
// kept open for the rest of the run. Each entry point is looked up on its first call and its address is
// reused afterwards. A missing library or entry point raises `mdlAPIException` with the file and the
// loader's reason; the library's own results are handed on unchanged.
class CorvaneLibraryNew {
public:
    // The shared library's file name; the application keeps it beside its executable.
    static constexpr const char* FileName = "libCorvaneLibrary2.0.so";

    explicit CorvaneLibraryNew(QString libraryFile);
    CorvaneLibraryNew(const CorvaneLibraryNew&) = delete;
    CorvaneLibraryNew& operator=(const CorvaneLibraryNew&) = delete;
    ~CorvaneLibraryNew() = default; // the library stays loaded: its state is the patient

    // The run's library, beside the executable.
    static CorvaneLibraryNew& Instance();
    static QString DefaultLibraryFile();

    const QString& LibraryFile() const { return m_libraryFile; }
    // Opens the library now; raises `mdlAPIException` when it cannot.
    void Load();
    bool IsLoaded() const { return m_handle != nullptr; }

#define PNEUMORA_PATIENT_LIBRARY_CALL(name)                                                                  \
    template <typename... Args> decltype(auto) name(Args&&... args) {                                        \
        return Resolve(m_##name, #name)(std::forward<Args>(args)...);                                        \
    }
    PNEUMORA_PATIENT_LIBRARY_ENTRY_POINTS(PNEUMORA_PATIENT_LIBRARY_CALL)
#undef PNEUMORA_PATIENT_LIBRARY_CALL

private:
    template <typename Function> Function* Resolve(Function*& slot, const char* name) {
        if (slot == nullptr) {
            slot = reinterpret_cast<Function*>(Symbol(name));
        }
        return slot;
    }
    void* Symbol(const char* name);

    QString m_libraryFile;
    void* m_handle = nullptr;

#define PNEUMORA_PATIENT_LIBRARY_SLOT(name) std::add_pointer_t<decltype(::name)> m_##name = nullptr;
    PNEUMORA_PATIENT_LIBRARY_ENTRY_POINTS(PNEUMORA_PATIENT_LIBRARY_SLOT)
#undef PNEUMORA_PATIENT_LIBRARY_SLOT
};

} // namespace pneumora
