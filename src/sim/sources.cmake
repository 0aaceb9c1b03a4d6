# Files of src/sim.
list(APPEND VELTRO_CORE_SOURCES
    sim/cycle.cpp
    sim/short_circuit.cpp
    sim/relays.cpp
    sim/operator.cpp
    sim/conduction.cpp
    sim/fault_overrides.cpp
    sim/diagnosis.cpp
    sim/run_record.cpp
    sim/run_trace.cpp
    sim/run_trace_csv.cpp
    sim/timing_diagram.cpp
    sim/run_replay.cpp
    sim/run_session.cpp
    sim/why.cpp
    sim/run_texts.cpp
    sim/run_log.cpp
    sim/nodal_solve.cpp
    sim/meter_nets.cpp
    sim/meter.cpp
)
