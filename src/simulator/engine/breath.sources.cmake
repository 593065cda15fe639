# The breath controller with its closed-loop and adaptive front ends, the pressure ramp, the
# pressure-volume maneuver and the sigmoid fit of its curves.
list(APPEND engine_sources
  BreathEnvironment.h
  BreathArithmetic.h
  mdlTriggerType.h
  FlowPattern.h FlowPattern.cpp
  mdlRamp.h mdlRamp.cpp
  mdlXjvController.h mdlXjvController.cpp
  ClosedLoopArrays.h
  WallClockTicks.h WallClockTicks.cpp
  mdlAKRLController.h mdlAKRLController.cpp
  AKRLDebugMirror.h AKRLDebugMirror.cpp
  IAutoviaController.h
  KRLSafetyLimits.h KRLSafetyLimits.cpp
  mdlVentilatorModel_old.h
  BreathMeasurement.h BreathMeasurement.cpp
  SpontaneousShare.h SpontaneousShare.cpp
  mdlBackBoneVentilator.h
  BackBoneControlValues.cpp
  BackBoneBreath.cpp
  OpenInterfaceOutputs.h OpenInterfaceOutputs.cpp
  BackBoneSample.cpp
  PVAnalysis.h PVAnalysis.cpp
  mdlPVAnalisys.h
  mdlSpirexController.h mdlSpirexController.cpp
  State_Spirex.h State_Spirex.cpp
  mdlBackBonePhaseController.h mdlBackBonePhaseController.cpp
  mdlBreathEngineSeams.h mdlBreathEngineSeams.cpp
  mdlBreathEngineLink.h mdlBreathEngineLink.cpp)
list(APPEND engine_libraries pneumora_simulator_patient)
