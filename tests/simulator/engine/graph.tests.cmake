# Tests of the breath state machine.
list(APPEND engine_test_sources
  FakeBreathMachine.h FakeBreathMachine.cpp
  BreathGraphLoaderTest.cpp
  BreathGraphRunTest.cpp
  TransitionCheckTest.cpp
  AlarmMonitorTest.cpp
  RunnerTest.cpp
  LibraryMachine.h LibraryMachine.cpp
  ModesOnLibraryTest.cpp
  RandomRunTest.cpp)
