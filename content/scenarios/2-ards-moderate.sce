ARDS moderate
Passive adult male, 174 cm, moderate ARDS: small aerated lung, recruitable collapse, shunt.
height = 174 * cm
gender = 0 * male
pt_motiv = 0 * passive
r_mech = 12 * cmH2O/(l/s)
frc_mod = 0.82 * aerated lung size
c_pt_recr = 0.45 * share of the lung that can collapse
c_mno = 20 * mean opening pressure, cmH2O
c_stdo = 7 * spread of opening pressures
c_mnc = 9 * mean closing pressure, cmH2O
c_stdc = 4 * spread of closing pressures
c_atel_q = 0.8 * shunt per share of collapsed lung
c_alv_ds = 0.16 * alveolar dead space
heart_shunt = 0.03 * anatomical shunt
strt_etco2 = 42 * start PetCO2, mmHg
*************
