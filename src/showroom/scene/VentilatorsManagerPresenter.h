#pragma once

namespace pneumora {

class IVentilatorView;

// Sets the light-probe mode of each device model the showroom places, by the rendering settings.
class VentilatorsManagerPresenter {
public:
    explicit VentilatorsManagerPresenter(bool useImageBasedLighting)
        : _useIBL(useImageBasedLighting) {}

    void VentilatorInstantiated(IVentilatorView& view) const;

private:
    bool _useIBL;
};

} // namespace pneumora
