/*
 * Adapts the static data bus to the reader interface, turning plain integers into bus slots.
 * Latest values come from the Graph channel, while loopValue takes its value from the sample ring.
 */
#include "mdlDataBusReader.h"

#include "mdlDataBus.h"

namespace pneumora {

namespace {

constexpr int patientChannel = static_cast<int>(mdlBusChannel::Patient);
constexpr int graphChannel = static_cast<int>(mdlBusChannel::Graph);

} // namespace

mdlDataBusReader& mdlDataBusReader::Shared() {
    static mdlDataBusReader reader;
    return reader;
}

float mdlDataBusReader::patientOutput(int output) const {
    // An output outside 0 to 97 reads as 0 instead of throwing, unlike value().
    return output >= 0 && output < mdlDataBus::PatientSlots ? mdlDataBus::Get(patientChannel, output) : 0.0F;
}

float mdlDataBusReader::value(int channel, int slot) const {
    return mdlDataBus::Get(channel, slot);
}

float mdlDataBusReader::curveValue(int curve) const {
    const auto slot = graphSlotOfCurve(static_cast<VentCurveID>(curve));
    return slot ? mdlDataBus::Get(graphChannel, static_cast<int>(*slot)) : 0.0F;
}

float mdlDataBusReader::curveTime() const {
    return mdlDataBus::Get(graphChannel, static_cast<int>(mdlGraphData::Time));
}

float mdlDataBusReader::loopValue(int curve) const {
    // The sample is fetched before the curve is looked up, so an empty ring throws even for a
    // curve without a slot.
    return sampleValueOfCurve(mdlDataBus::PeekLast(), static_cast<VentCurveID>(curve));
}

int mdlDataBusReader::ventilatorStatus() const {
    return static_cast<int>(mdlDataBus::VentilatorStatus());
}

} // namespace pneumora
