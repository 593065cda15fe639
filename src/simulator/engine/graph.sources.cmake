# The breath state machine: graphs, runner, nodes, transition checks and the device alarm monitor.
list(APPEND engine_sources
  mdlBreathLayer.h)
