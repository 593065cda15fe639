COPD
Passive adult male, 174 cm, COPD: narrow airways, compliant hyperinflated lungs, uneven ventilation.
height = 174 * cm
gender = 0 * male
pt_motiv = 0 * passive
r_mech = 24 * cmH2O/(l/s)
frc_mod = 1.15 * lung size, hyperinflated
c_elast_mod = 0.9 * softer lung tissue
c_alv_ds = 0.22 * alveolar dead space
c_ff_lowvent = 0.375 * small airways narrow as the lung empties: expiratory flow limitation
co2_phase3_incline = 10 * steep capnogram plateau, mmHg per litre
heart_shunt = 0.12 * shunt and low ventilation-perfusion units of the uneven lung
strt_etco2 = 44 * start PetCO2, mmHg
*************
