# Files of src/sim.
list(APPEND VELTRO_CORE_SOURCES
    sim/simulation.cpp
)
