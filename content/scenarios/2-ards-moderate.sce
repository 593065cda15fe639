ARDS moderate
Passive adult male, 174 cm, moderate ARDS: small aerated lung, recruitable collapse, shunt, raised abdominal pressure.
height = 174 * cm
gender = 0 * male
pt_motiv = 0 * passive
r_mech = 12 * cmH2O/(l/s)
frc_mod = 0.34 * aerated lung size
c_n_el_rel = 1 * lung recoil at half capacity, relative to normal
c_elast_mod = 0.4 * narrow pressure-volume relation of the open lung
ccw_fct = 2 * chest wall compliance factor
p_pre_cw = 8 * abdominal pressure on the chest wall, cmH2O
c_pt_recr = 0.38 * share of the lung that can collapse
c_mno = 12 * mean opening pressure, cmH2O
c_stdo = 4 * spread of opening pressures
c_mnc = 9 * mean closing pressure, cmH2O
c_stdc = 4 * spread of closing pressures
c_atel_q = 1 * shunt per share of collapsed lung: no hypoxic vasoconstriction, collapse keeps its perfusion
c_alv_ds = 0.12 * alveolar dead space
heart_shunt = 0.08 * shunt through consolidated lung that no pressure opens
ci = 4 * cardiac index of the hyperdynamic circulation, l/min/m²
strt_etco2 = 48 * start PetCO2, mmHg
*************
