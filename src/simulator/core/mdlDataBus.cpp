/*
 * Keeps the simulation's float channels and its ring of waveform samples behind static calls that
 * all reach one lazily made instance. Single values go through Get and Set, which share the bounds
 * check in channel(). Whole samples take a separate path through buffer(), so writing a sample
 * there does not change the Graph channel, and the reverse. The two free functions tie a waveform
 * curve to its Graph slot and to the matching field of a sample.
 */
#include "mdlDataBus.h"

#include <stdexcept>
#include <string>

namespace pneumora {

std::optional<mdlGraphData> graphSlotOfCurve(VentCurveID curve) {
    switch (curve) {
    case VentCurveID::Paw:
        return mdlGraphData::Pressure;
    case VentCurveID::Ptrach:
        return mdlGraphData::Ptrach;
    case VentCurveID::Peso:
        return mdlGraphData::Peso;
    case VentCurveID::Flow:
        return mdlGraphData::FLow;
    case VentCurveID::Volume:
        return mdlGraphData::Volume;
    case VentCurveID::PCO2:
        return mdlGraphData::PCO2;
    case VentCurveID::FCO2:
        return mdlGraphData::FCO2;
    case VentCurveID::Ptp:
        return mdlGraphData::Ptp;
    case VentCurveID::Plethys:
        return mdlGraphData::Plethys;
    // No curve maps to the Time slot, so a reader that needs the time must ask for that slot
    // directly.
    default:
        return std::nullopt;
    }
}

float sampleValueOfCurve(const mdlDataBuffer& sample, VentCurveID curve) {
    const auto slot = graphSlotOfCurve(curve);
    if (!slot) {
        return 0.0F;
    }
    // The slot number is the index here, so this order must follow mdlGraphData: Peso is slot 4
    // and sample.Peso stands at index 4. A slot number of 10 or more would make at() throw.
    const std::array<float, 10> fields = {sample.Time, sample.Paw,    sample.FLow, sample.Volume,
                                          sample.Peso, sample.Ptrach, sample.Ptp,  sample.PCO2,
                                          sample.FCO2, sample.Plethys};
    return fields.at(static_cast<std::size_t>(*slot));
}

// The Ventilator channel gets an array of size 0 rather than a null pointer, so any slot asked of
// it fails the size check in channel().
mdlDataBus::mdlDataBus()
    : _dataBus{std::make_shared<std::vector<float>>(PatientSlots, 0.0F),
               std::make_shared<std::vector<float>>(), std::make_shared<std::vector<float>>(GraphSlots, 0.0F)}
    , _emptyBuffer(std::make_unique<mdlCircularBuffer<mdlDataBuffer>>(0, true)) {}

mdlDataBus& mdlDataBus::instance() {
    return mdlLazySingleton<mdlDataBus>::Instance();
}

// Returns the whole array once the slot is known to exist, so callers may index it unchecked. The
// reference lasts only as long as the array does, so use it at once and do not keep it across a
// change of the table.
std::vector<float>& mdlDataBus::channel(int channel, int slot) {
    if (channel < 0 || channel >= static_cast<int>(instance()._dataBus.size())) {
        throw std::out_of_range("data bus channel " + std::to_string(channel) + " does not exist");
    }
    auto& values = instance()._dataBus.at(static_cast<std::size_t>(channel));
    // A null channel can be installed through DataBus() and is reported like a missing slot. The
    // limit is the installed array's own size, not PatientSlots or GraphSlots.
    if (!values || slot < 0 || slot >= static_cast<int>(values->size())) {
        throw std::out_of_range("data bus channel " + std::to_string(channel) + " has no slot " +
                                std::to_string(slot));
    }
    return *values;
}

float mdlDataBus::Get(int channel, int slot) {
    return mdlDataBus::channel(channel, slot)[static_cast<std::size_t>(slot)];
}

void mdlDataBus::Set(int channel, int slot, float value) {
    mdlDataBus::channel(channel, slot)[static_cast<std::size_t>(slot)] = value;
}

mdlDataBus::Channel mdlDataBus::Get(int channel) {
    if (channel < 0 || channel >= static_cast<int>(instance()._dataBus.size())) {
        throw std::out_of_range("data bus channel " + std::to_string(channel) + " does not exist");
    }
    // The caller shares ownership: the array stays alive even if the channel is replaced later,
    // but the caller then still holds the old one.
    return instance()._dataBus.at(static_cast<std::size_t>(channel));
}

mdlDataBus::ChannelTable& mdlDataBus::DataBus() {
    return instance()._dataBus;
}

mdlState mdlDataBus::VentilatorStatus() {
    return instance()._ventilatorStatus;
}

void mdlDataBus::SetVentilatorStatus(mdlState state) {
    instance()._ventilatorStatus = state;
}

void mdlDataBus::InitBuffer(int capacity, bool allowOverwrite) {
    // The old ring is destroyed here, so a pointer obtained earlier from DataBuffer() must not be
    // used after this call.
    instance()._dataBuffer = std::make_unique<mdlCircularBuffer<mdlDataBuffer>>(capacity, allowOverwrite);
}

mdlCircularBuffer<mdlDataBuffer>* mdlDataBus::DataBuffer() {
    // Null until InitBuffer has run, unlike buffer(), which falls back to the empty ring.
    return instance()._dataBuffer.get();
}

mdlCircularBuffer<mdlDataBuffer>& mdlDataBus::buffer() {
    auto& bus = instance();
    return bus._dataBuffer ? *bus._dataBuffer : *bus._emptyBuffer;
}

void mdlDataBus::SetBuffer(const mdlDataBuffer& sample) {
    buffer().Put(sample);
}

int mdlDataBus::GetBufferCapacity() {
    return buffer().Capacity();
}

int mdlDataBus::GetBufferSize() {
    return buffer().Size();
}

mdlDataBuffer mdlDataBus::Peek() {
    return buffer().Peek();
}

mdlDataBuffer mdlDataBus::PeekLast() {
    return buffer().PeekLast();
}

mdlDataBuffer mdlDataBus::GetLast() {
    return buffer().GetLast();
}

mdlDataBuffer mdlDataBus::GetSample() {
    return buffer().Get();
}

} // namespace pneumora
