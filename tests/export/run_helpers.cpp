/*
 * Turns a run's five parameters into a state through SetUpState.
 */
#include "run_helpers.h"

namespace kulomir::test {

TSimState InitialState(const RunParameters& p) { return SetUpState(p.v1, p.v2, p.m1, p.m2, p.restitutionIndex); }

} // namespace kulomir::test
