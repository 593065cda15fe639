# Tests of the breath state machine.
list(APPEND engine_test_libraries pneumora_test_log)
list(APPEND engine_test_sources
  FakeBreathMachine.h FakeBreathMachine.cpp
  BreathGraphLoaderTest.cpp
  BreathGraphRunTest.cpp
  TransitionCheckTest.cpp
  AlarmMonitorTest.cpp
  RunnerTest.cpp
  LibraryMachine.h LibraryMachine.cpp
  ModesOnLibraryTest.cpp
  RandomRunTest.cpp
  BreathStateMachineTest.cpp)

# The breath engine in the running application, on a bench scene of its own.
pneumora_add_journeys(simulator_engine_journeys BreathMachineJourney.cpp)
target_compile_definitions(simulator_engine_journeys
  PRIVATE PNEUMORA_ENGINE_JOURNEY_CONTENT="${CMAKE_CURRENT_SOURCE_DIR}/journey-content"
          PNEUMORA_CONTENT_FOLDER="${PROJECT_SOURCE_DIR}/content")
target_link_libraries(simulator_engine_journeys PRIVATE pneumora_simulator_engine)
