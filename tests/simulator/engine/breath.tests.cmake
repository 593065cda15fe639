# Tests of the breath controller, its controllers, the pressure-volume maneuver and the sigmoid fit.
list(APPEND engine_test_sources
  BreathTestEnvironment.h BreathTestEnvironment.cpp
  BreathControllerTest.cpp
  BreathMeasurementTest.cpp
  SpontaneousShareTest.cpp
  PVAnalysisTest.cpp
  SpirexTest.cpp
  ControlValuesTest.cpp
  ClosedLoopTest.cpp
  BreathEngineLinkTest.cpp)
list(APPEND engine_test_libraries pneumora_simulator_patient)
set_property(SOURCE BreathTestEnvironment.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  PATIENT_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content/scenarios")
set_property(SOURCE BreathEngineLinkTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  PNEUMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
