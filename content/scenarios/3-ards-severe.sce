ARDS severe
Passive adult male, 174 cm, severe ARDS: very small aerated lung, much recruitable collapse.
height = 174 * cm
gender = 0 * male
pt_motiv = 0 * passive
r_mech = 14 * cmH2O/(l/s)
frc_mod = 0.72 * aerated lung size
c_pt_recr = 0.55 * share of the lung that can collapse
c_mno = 26 * mean opening pressure, cmH2O
c_stdo = 8 * spread of opening pressures
c_mnc = 12 * mean closing pressure, cmH2O
c_stdc = 5 * spread of closing pressures
c_atel_q = 1.1 * shunt per share of collapsed lung
c_alv_ds = 0.22 * alveolar dead space
heart_shunt = 0.04 * anatomical shunt
strt_etco2 = 45 * start PetCO2, mmHg
*************
