#pragma once

#include "BreathPhase.h"
#include "VentCurveID.h"
#include "mdlCircularBuffer.h"
#include "mdlLazySingleton.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace pneumora {

// The data bus's channels.
// clang-format off
#define PNEUMORA_BUS_CHANNELS(X)                                                                             \
    X(Patient, 0)    /* the patient model's 98 outputs, in the library's units */                            \
    X(Ventilator, 1) /* no slots */                                                                          \
    X(Graph, 2)      /* the latest 20-ms waveform sample */                                                  \
    X(_COUNT, 3)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlBusChannel, std::int32_t, PNEUMORA_BUS_CHANNELS);

// The slots of the `Graph` channel. `FLow` keeps its spelling; `Ptrach` is never written and stays 0.
// clang-format off
#define PNEUMORA_GRAPH_DATA(X)                                                                               \
    X(Time, 0)     /* ms since the current mode started */                                                   \
    X(Pressure, 1) /* airway pressure, cmH2O */                                                              \
    X(FLow, 2)     /* l/min */                                                                               \
    X(Volume, 3)   /* ml */                                                                                  \
    X(Peso, 4)     /* oesophageal pressure, cmH2O */                                                         \
    X(Ptrach, 5)   /* tracheal pressure, cmH2O */                                                            \
    X(Ptp, 6)      /* transpulmonary pressure, cmH2O */                                                      \
    X(PCO2, 7)     /* mmHg, or kPa with that CO2 unit */                                                     \
    X(FCO2, 8)     /* %, the CO2 sample in mmHg x 0.14 */                                                    \
    X(Plethys, 9)  /* plethysmogram, model units */
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlGraphData, std::int32_t, PNEUMORA_GRAPH_DATA);

// One whole waveform sample, in the order and units of the `Graph` slots.
struct mdlDataBuffer {
    float Time = 0.0F;
    float Paw = 0.0F;
    float FLow = 0.0F;
    float Volume = 0.0F;
    float Peso = 0.0F;
    float Ptrach = 0.0F;
    float Ptp = 0.0F;
    float PCO2 = 0.0F;
    float FCO2 = 0.0F;
    float Plethys = 0.0F;

    bool operator==(const mdlDataBuffer&) const = default;
};

// The `Graph` slot of a waveform channel. The channel numbers are not slot numbers; `DV`, `None` and
// other values have no slot.
std::optional<mdlGraphData> graphSlotOfCurve(VentCurveID curve);
// The field of a whole sample that a waveform channel maps to (0 for channels without a slot).
float sampleValueOfCurve(const mdlDataBuffer& sample, VentCurveID curve);

// The blackboard between the breath engine and everything that shows or publishes simulation values. It
// lives for the whole process and is not reset when the simulator scene goes, so values carry over into
// the next visit until overwritten. Channels are shared arrays: the breath engine installs its own output
// array as `Patient`, and its later writes show through the bus. Nothing notifies on the bus itself.
class mdlDataBus {
public:
    using Channel = std::shared_ptr<std::vector<float>>;
    using ChannelTable = std::array<Channel, 3>;

    static constexpr int PatientSlots = 98;
    static constexpr int GraphSlots = 10;

    // A channel outside 0 to 2 or a slot outside the channel throws std::out_of_range.
    static float Get(int channel, int slot);
    static void Set(int channel, int slot, float value);
    static Channel Get(int channel);
    static ChannelTable& DataBus();

    static mdlState VentilatorStatus();
    static void SetVentilatorStatus(mdlState state);

    // Replaces the sample ring buffer by an empty one. Before the first call the buffer reads as empty
    // with capacity 0.
    static void InitBuffer(int capacity, bool allowOverwrite);
    static mdlCircularBuffer<mdlDataBuffer>* DataBuffer();
    static void SetBuffer(const mdlDataBuffer& sample);
    static int GetBufferCapacity();
    static int GetBufferSize();
    static mdlDataBuffer Peek();
    static mdlDataBuffer PeekLast();
    static mdlDataBuffer GetLast();
    static mdlDataBuffer GetSample();

private:
    friend class mdlLazySingleton<mdlDataBus>;
    mdlDataBus();

    static mdlDataBus& instance();
    static std::vector<float>& channel(int channel, int slot);
    static mdlCircularBuffer<mdlDataBuffer>& buffer();

    ChannelTable _dataBus;
    std::unique_ptr<mdlCircularBuffer<mdlDataBuffer>> _dataBuffer;
    std::unique_ptr<mdlCircularBuffer<mdlDataBuffer>> _emptyBuffer;
    mdlState _ventilatorStatus = mdlState::None;
};

} // namespace pneumora
