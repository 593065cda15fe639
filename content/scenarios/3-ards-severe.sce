ARDS severe
Passive adult male, 174 cm, severe ARDS: very small aerated lung, much recruitable collapse, large shunt.
height = 174 * cm
gender = 0 * male
pt_motiv = 0 * passive
r_mech = 14 * cmH2O/(l/s)
frc_mod = 0.22 * aerated lung size
c_n_el_rel = 1.2 * lung recoil at half capacity, relative to normal
c_elast_mod = 0.35 * narrow pressure-volume relation of the open lung
ccw_fct = 2 * chest wall compliance factor
p_pre_cw = 8 * abdominal pressure on the chest wall, cmH2O
c_pt_recr = 0.5 * share of the lung that can collapse
c_mno = 16 * mean opening pressure, cmH2O
c_stdo = 4 * spread of opening pressures
c_mnc = 10 * mean closing pressure, cmH2O
c_stdc = 4 * spread of closing pressures
cyc_recr_fct = 0.3 * the consolidated lung opens slowly
c_atel_q = 1 * shunt per share of collapsed lung: no hypoxic vasoconstriction, collapse keeps its perfusion
c_alv_ds = 0.15 * alveolar dead space
heart_shunt = 0.08 * shunt through consolidated lung that no pressure opens
ci = 3.2 * cardiac index, l/min/m², lowered by the high intrathoracic pressures
strt_etco2 = 55 * start PetCO2, mmHg
*************
