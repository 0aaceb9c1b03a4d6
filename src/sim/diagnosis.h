#pragma once
// A student's search for the faults hidden in a circuit: each guess names a
// part and a kind of fault and is right or wrong; the score comes from the
// faults found, the wrong guesses and the measurements taken.

#include <vector>

#include "model/hidden_faults.h"

namespace veltro {

class Circuit;

// The score: points for every fault found, a cost for every wrong guess and
// for every measurement beyond the free ones; never below 0.
inline constexpr int kPointsPerFault = 100;
inline constexpr int kWrongGuessCost = 25;
inline constexpr int kFreeMeasurements = 10;
inline constexpr int kMeasurementCost = 2;

struct Diagnosis {
    std::vector<bool> found; // per hidden fault, in the circuit's order
    int wrong = 0;
    bool gave_up = false;
};

enum class Verdict { Right, AlreadyFound, Wrong };

// The hidden fault a guess names, or -1. A broken wire is named by any
// segment of the same wire; a button's fault by either of its contacts.
int Fault_Named(Circuit& c, const HiddenFault& guess);
// Judges the guess and counts it.
Verdict Judge_Guess(Diagnosis& d, Circuit& c, const HiddenFault& guess);

// The faults a run lays over the drawing: those whose part is still drawn.
int Faults_To_Find(const Circuit& c);
int Faults_Found(const Diagnosis& d);
// Every fault found, or the student gave up.
bool Diagnosis_Over(const Diagnosis& d, const Circuit& c);

struct DiagnosisScore {
    int faults = 0, found = 0, wrong = 0, measurements = 0;
    long ticks = 0; // run time
    bool gave_up = false;
    int score = 0, best = 0;
};

DiagnosisScore Score_Diagnosis(const Diagnosis& d, const Circuit& c, int measurements, long ticks);

} // namespace veltro
