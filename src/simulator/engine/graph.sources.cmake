# The breath state machine: graphs, runner, nodes, transition checks, the graph loader and the device alarm
# monitor.
list(APPEND engine_sources
  mdlBreathLayer.h
  mdlTriggerType.h
  BreathMachinePorts.h
  mdlBaseNode.h mdlBaseNode.cpp
  mdlVentilatorNode.h mdlVentilatorNode.cpp
  mdlBaseGraph.h mdlBaseGraph.cpp
  mdlVentilatorGraph.h mdlVentilatorGraph.cpp
  mdlCheck.h mdlCheck.cpp
  mdlTimedPhaseNode.h mdlTimedPhaseNode.cpp
  BreathPhaseNodes.h BreathPhaseNodes.cpp
  OneShotNodes.h OneShotNodes.cpp
  AnnotationNodes.h
  mdlUIEvent.h
  mdlVentilationModeManagerNode.h mdlVentilationModeManagerNode.cpp
  mdlBreathGraphLoader.h mdlBreathGraphLoader.cpp
  mdlSceneBreathMachine.h mdlSceneBreathMachine.cpp
  mdlRunner.h mdlRunner.cpp
  mdlBreathStateMachine.h mdlBreathStateMachine.cpp
  mdlSimulatorSceneLink.h mdlSimulatorSceneLink.cpp
  IAlarmMonitorHost.h
  mdlVentilatorAlarmsManager.h mdlVentilatorAlarmsManager.cpp
  mdlSceneAlarmHost.h mdlSceneAlarmHost.cpp)
list(APPEND engine_libraries pneumora_simulator_patient pneumora_platform_ui pneumora_platform_content
  pneumora_framework_services pneumora_framework_events pneumora_users)
