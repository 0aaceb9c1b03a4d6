# Files of src/sim.
