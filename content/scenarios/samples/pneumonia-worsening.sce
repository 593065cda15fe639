Pneumonia, worsening
Breathing adult woman, 165 cm, right lower lobe pneumonia; over half an hour the lung stiffens, shunt grows and fever raises the CO2 output.
height = 165 * cm
gender = 1 * female
pt_motiv = 5 * breathes on her own
r_mech = 11 * cmH2O/(l/s)
frc_mod = 0.7 * aerated lung size
heart_shunt = 0.06 * shunt through the consolidated lobe
xm = 0.1 * fever: 10 % more metabolism
*************
600;frc_mod;0.6 * consolidation spreads
600;heart_shunt;0.1 * more shunt
1200;frc_mod;0.5 * stiffer still
1200;xm;0.2 * higher fever
1800;heart_shunt;0.15 * large shunt
