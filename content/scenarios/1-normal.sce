Normal lungs
Passive adult male, 174 cm, healthy lungs after an uneventful anaesthesia.
height = 174 * cm
gender = 0 * male
pt_motiv = 0 * passive: no own breathing
r_mech = 10 * cmH2O/(l/s)
frc_mod = 1 * lung size
*************
